#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace tt {

class SkeletonData;
class SpriteRenderer;

/// A little picture of skins of a rig as they lie on it at rest, fitted into the node's rectangle: the icon of a part
/// button, drawn from the very pictures that the character will wear. The node needs an Inlay, so that a scrolling
/// list clips it.
class SkinIcon : public Widget {
 public:
  COMPONENT(SkinIcon, Widget, margin)

  /// A skin, and the colour by which its pictures are multiplied.
  struct Layer {
    std::string skinName;
    Color tint = Color::White();
    /// Only the pictures of these slots, when there are any: a bare head to show a face's parts on.
    std::vector<std::string_view> onlySlots = {};
  };

  /// Replaces what it shows. Skins that the rig lacks are left out. With a focus, the picture is fitted round that
  /// layer, with room about it, and what lies further out is cut off by a mask above.
  void Show(const SkeletonData& rig, std::span<const Layer> layers, std::optional<size_t> focus = {});
  /// One picture, such as a hat's, standing for a thing that code hangs on the rig.
  void ShowPicture(SpritePtr picture);
  /// Multiplies the pictures of those slots, which are drawn white to take a colour.
  void Tint(std::span<const std::string_view> slotNames, Color color);
  /// The same for all the pictures of one layer, counted from 0.
  void TintLayer(size_t layer, Color color);
  bool IsEmpty() const { return shown.empty(); }

  /// Pixels left free round the picture.
  float margin = 12;
  /// How much more than the focused layer is in view.
  static constexpr float kFocusRoom = 2.2f;

 private:
  Node& FreshHolder();
  void Fit(const Rect& drawn);

  Ref<Node> holder;
  std::vector<Ref<SpriteRenderer>> shown;
  std::unordered_map<std::string, std::vector<Ref<SpriteRenderer>>> bySlot;
  std::vector<std::vector<Ref<SpriteRenderer>>> byLayer;
};

}  // namespace tt
