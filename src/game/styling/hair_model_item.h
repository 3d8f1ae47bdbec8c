#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace tt {

/// The little picture of a hair style on a button, dyed as the hair itself would be.
class HairModelItem {
 public:
  enum class Layout { Front, Back, Baby };

  /// Hides the images of `view` that the layout does not show.
  HairModelItem(Node& view, std::string_view frontSkin, std::string_view backSkin, Layout hairType);
  void SetColor(Color top, Color bottom);

 private:
  /// Of the front hair and of the back hair; either may be null.
  MaterialPtr mat1, mat2;
};

}  // namespace tt
