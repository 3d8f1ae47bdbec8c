#include "game/styling/pack_panel.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using enum CharacterPartType;

/// The kitten in the test place, with the pack open over it.
class PackPanel : public WholeGame {
 protected:
  PackPanel() {
    Go(RoomNameType::SCRoomTest);
    RolesSwitcher::DropOrc({1});
    OrcRoster::GetOrc(1)->SetAsSelected();
    panel = GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_PackPanel).As<UIPackPanel>();
    StepSeconds(1.5);
  }
  ~PackPanel() override { CharacterData::Unload(); }

  PackRow Row(CharacterPartType cate, std::string_view key) const {
    for (const PackRow& row : UIPackData::RowsOf(cate)) {
      if (UIPackData::KeyOf(row) == key) return row;
    }
    throw Error("the pack has no {}", key);
  }
  CharacterMakeData& Copy() const { return panel->EditCopy(); }

  Ref<UIPackPanel> panel;
};

TEST_F(PackPanel, OffersOnlyThePacksRowsWithHeadMasksAmongTheHeadWear) {
  for (const CharacterPartType cate : {HeadIcon, Glasses, Dress, Ears, Tail, MakeupSuit}) {
    EXPECT_FALSE(UIPackData::RowsOf(cate).empty()) << EnumName(cate);
  }
  EXPECT_TRUE(UIPackData::RowsOf(Top).empty());
  const std::vector<PackRow> head = UIPackData::RowsOf(HeadIcon);
  EXPECT_TRUE(std::ranges::any_of(head, [](const PackRow& row) { return UIPackData::CateOf(row) == HeadMask; }));
}

TEST_F(PackPanel, AHeadMaskAndWhatGoesOnTheHeadTakeEachOtherOff) {
  panel->SelectItem(Row(Glasses, "yanjing2"));
  panel->SelectItem(Row(HeadIcon, "toutao/toutao1"));
  EXPECT_TRUE(Copy().Wears(HeadMask));
  EXPECT_FALSE(Copy().attDict.contains(Glasses));
  panel->SelectItem(Row(MakeupSuit, "wanshengjie/zhuang1"));
  EXPECT_FALSE(Copy().Wears(HeadMask));
  // The costume chosen again stays on; a garment chosen again comes off.
  panel->SelectItem(Row(MakeupSuit, "wanshengjie/zhuang1"));
  EXPECT_EQ(Copy().skinDict.GetOr(MakeupSuit), "wanshengjie/zhuang1");
  panel->SelectItem(Row(Dress, "lianyi/LY6"));
  panel->SelectItem(Row(Dress, "lianyi/LY6"));
  EXPECT_FALSE(Copy().Wears(Dress));
}

TEST_F(PackPanel, ThePacksTailChosenAgainGivesHerOwnBack) {
  const std::string own = Copy().skinDict.GetOr(Tail);
  panel->SelectItem(Row(Tail, "weiba/weiba4"));
  EXPECT_EQ(Copy().skinDict.GetOr(Tail), "weiba/weiba4");
  panel->SelectItem(Row(Tail, "weiba/weiba4"));
  EXPECT_EQ(Copy().skinDict.GetOr(Tail), own);
}

TEST_F(PackPanel, UnderTheEyesNoSwatchShowsAndTheEyeColourKeepsToThoseThereAre) {
  panel->TapCate(Eyes);
  EXPECT_FALSE(panel->node().Child("colors").ActiveInHierarchy());
  Copy().eyeColorId = 11;
  panel->TapColor(9);
  EXPECT_EQ(Copy().eyeColorId, 11) << "a hidden swatch takes no tap";
  panel->SelectItem(Row(Eyes, "yanzhu/yanzhu21"));
  EXPECT_EQ(Copy().eyeShapeId, 5);
  EXPECT_EQ(Copy().eyeColorId, UIPackPanel::kEyeColors);
  EXPECT_EQ(Copy().skinDict.GetOr(Eyes), "yanzhu/yanzhu25");
}

TEST_F(PackPanel, ABeardTakesTheSwatchesColourAndComesOffWhenChosenAgain) {
  panel->TapCate(Beard);
  ASSERT_TRUE(panel->node().Child("colors").ActiveInHierarchy());
  panel->SelectItem(Row(Beard, "huzi/huzi3"));
  EXPECT_EQ(Copy().beardColor, Color::FromHex(UIPackPanel::kBeardColors[0]));
  panel->TapColor(4);
  EXPECT_EQ(Copy().beardColor, Color::FromHex(UIPackPanel::kBeardColors[4]));
  panel->SelectItem(Row(Beard, "huzi/huzi3"));
  EXPECT_FALSE(Copy().Wears(Beard));
}

}  // namespace
}  // namespace tt
