#pragma once

#include <string_view>
#include <vector>

#include "game/core/config/look_configs.h"
#include "game/maker/edit/skin_icon.h"

namespace tt {

class MakeCharaData;

/// Dresses the look under edit as one of the ready-made suit characters, and tells what such a character looks like.
class SuitWearer : public SuitCharaConfig::Wearer {
 public:
  explicit SuitWearer(MakeCharaData& look) : look(look) {}

  /// Puts on all that the suit character of that name wears.
  void Wear(std::string_view suitName);
  void Wear(ClothesPartType part, const std::string& skinName) override;
  void WearHair(ClothesPartType part, const std::string& skinName, const std::string& colorName) override;
  void LogEvent(const std::string& eventName) override;

  /// A picture of the suit character: a body in the suit, coloured as the table says.
  static std::vector<SkinIcon::Layer> LayersOf(std::string_view suitName);

 private:
  MakeCharaData& look;
};

}  // namespace tt
