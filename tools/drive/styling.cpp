#include "drive/checks.h"
#include "drive/targets.h"
#include "game/characters/orc.h"
#include "game/styling/hair_strands.h"
#include "game/styling/styling_panel.h"

namespace tt {
namespace {

using enum CharacterPartType;

/// The look of one of the player's characters, or the copy that a styling panel edits.
CharacterMakeData& LookOf(Node& node) {
  if (const Ref<StylingPanel> panel = node.Get<StylingPanel>()) return panel->EditCopy();
  return node.Require<Orc>().dataSource().makeData;
}

// `freecut chara_1 3`: gives her the free cut of that sample, as the salon would. To prepare a case.
void FreeCut(Driver& driver, Words& words) {
  Orc& orc = FindTarget(driver, words.Next("one of the player's characters")).Require<Orc>();
  HairStrandsSaved cut = HairStrandsSaved::Load(words.Whole("a sample"));
  CharacterMakeData& look = orc.dataSource().makeData;
  look.isFreecut = true;
  look.frontHairStrands = std::move(cut.frontHairStrands);
  look.backHairStrands = std::move(cut.backHairStrands);
  CharacterData::Save();
  orc.node().GetBelow<HairStrands>()->SetData(look);
}
DRIVE_COMMAND("freecut", Acts, FreeCut);

// `expect UI_Dressup outfit`: a whole outfit, as a random one is: a dress, or a top with a bottom, and shoes.
Verdict Outfit(Driver&, Node& node, Words&) {
  const CharacterMakeData& look = LookOf(node);
  const bool dress = look.Wears(Dress), top = look.Wears(Top), bottom = look.Wears(Bottom);
  const bool whole = (dress && !top && !bottom) || (!dress && top && bottom);
  return {whole && look.Wears(Shoes),
          fmt::format("dress {}, top {}, bottom {}, shoes {}", look.skinDict.GetOr(Dress), look.skinDict.GetOr(Top),
                      look.skinDict.GetOr(Bottom), look.skinDict.GetOr(Shoes))};
}
DRIVE_CHECK("outfit", Outfit);

// `expect chara_1 freecut`: her hair is cut freely.
Verdict IsFreeCut(Driver&, Node& node, Words&) {
  const bool cut = LookOf(node).isFreecut;
  return {cut, cut ? "her hair is cut freely" : "her hair is a ready-made style"};
}
DRIVE_CHECK("freecut", IsFreeCut);

// `expect chara_1 beard FE7B6E`: the colour of her beard.
Verdict BeardColor(Driver&, Node& node, Words& words) {
  const Color color = LookOf(node).beardColor;
  const std::optional<Color> wanted = Color::FromHex(words.Next("a colour"));
  const Color d = color - wanted.value_or(Color::Clear());
  const bool same = wanted && d.r * d.r + d.g * d.g + d.b * d.b < 1e-4f;
  return {same, fmt::format("it is {:.2f}, {:.2f}, {:.2f}", color.r, color.g, color.b)};
}
DRIVE_CHECK("beard", BeardColor);

}  // namespace
}  // namespace tt
