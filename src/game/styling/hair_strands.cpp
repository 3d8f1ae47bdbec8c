/*
 * Loads ready-made cuts by number and shows a look's saved strands on a head, each layer from its
 * own list in tree order.
 */
#include "game/styling/hair_strands.h"

#include "game/maker/hair_colors.h"
#include "game/styling/hair_item.h"

namespace tt {

DEFINE_TYPE(HairStrands);

namespace {

void ShowLayer(Node& layer, const std::vector<HairStrandData>& strands) {
  size_t index = 0;
  for (const Ref<HairItem>& item : layer.GetAllBelow<HairItem>(Search::All)) {
    // A list that is too short leaves the rest of the head bare.
    item->SetEnabled(index < strands.size());
    if (index < strands.size()) item->SetData(strands[index++]);
  }
  HairItem::SortLayer(layer);
}

}  // namespace

HairStrandsSaved HairStrandsSaved::Load(int id) {
  return ReadHairAsset<HairStrandsSaved>(fmt::format("hair/freecuts/{}.json", id));
}

void HairStrands::SetData(const CharacterMakeData& look) {
  Node& hair = node().Child(0);
  hair.SetActive(look.isFreecut && !look.Wears(CharacterPartType::HeadMask));
  // A hidden head keeps its old strands until a later call shows it and overwrites them.
  if (!hair.ActiveSelf()) return;
  ShowLayer(hair.Child("frontHair"), look.frontHairStrands);
  ShowLayer(hair.Child("backHair"), look.backHairStrands);
  // A beauty look shows just the back layer, though its front strands are filled in too.
  hair.Child("frontHair").SetActive(!look.IsBeauty());
}

}  // namespace tt
