#pragma once

// What the maker's canvas offers whom: the rules that sort a part's items between babies and the other figures, and
// the sub-tabs that only some figures see.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/enums/character_enums.h"

namespace tt {

class MakeCharaData;
struct ClothesSkinData;

namespace PartRules {

/// The buttons that a list keeps: one set for babies, one for the other figures.
struct Sets {
  bool baby = false, normal = false;
};

/// Which sets a row of the clothes table joins in a list of that category and part.
Sets JoinedBy(MakeType category, ClothesPartType part, const ClothesSkinData& row);
/// Which sets a list shows for a baby, or for anybody else.
Sets ShownTo(ClothesPartType part, bool isBaby);
/// Whether the list starts with a take-off button.
bool HasResetButton(MakeType category, ClothesPartType part);
/// Whether a palette stands beside the list.
bool HasColorList(ClothesPartType part);

/// The sub-tabs that depend on the figure, with the figure codes that see them, in the order they are applied.
std::span<const std::pair<ClothesPartType, std::string_view>> FigureParts();
bool ShowsFor(ClothesPartType part, std::string_view figureCode);

/// The key of the button that shows what the look wears on the part; empty when it wears nothing the list offers.
std::string WornKey(const MakeCharaData& look, ClothesPartType part);

/// The list's name, as the canvas spells it: "hair_front".
std::string NameOf(ClothesPartType part);

}  // namespace PartRules
}  // namespace tt
