/*
 * Chooses rows in the pack panel and checks how each choice changes the look, which other parts it
 * takes off and how the character reacts. Row finds a row by its key, SelectItem applies it to the
 * working copy that EditCopy returns, and after leaving the panel the choice is found in the saved
 * data. Choosing a row twice can undo it, so the order and repetition of calls matter.
 */
#include "game/styling/pack_panel.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/core/config/config_manager.h"
#include "game/shell/game_ui.h"
#include "game/wardrobe/floor_wear.h"
#include "styling_stage.h"

namespace tt {
namespace {

using enum CharacterPartType;

/// The kitten in the test place, with the pack open over it.
class PackPanel : public StylingStage {
 protected:
  PackPanel() { panel = Open<UIPackPanel>(UIPanelEnum::UI_PackPanel); }

  // Throws when the key isn't offered under that category, so a row gone from the pack fails the
  // test instead of passing as an empty choice.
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

// The dress-up lists show every row, the pack's too: a pack garment that another row also offers would show twice.
TEST_F(PackPanel, ThePacksGarmentsAreItsOwnAndCanBeHungAndDropped) {
  const auto& rows = ConfigManager::GetConfigModels<DressupPanelConfigModel>();
  for (const DressupPanelConfigModel& pack : rows) {
    if (pack.Pid != UIPackData::CurrentPack) continue;
    const std::string& key = pack.Skin.empty() ? pack.Attach : pack.Skin;
    int offering = 0;
    // The pack's own row is counted too, so a total of 1 means that no other row offers the
    // garment.
    for (const DressupPanelConfigModel& row : rows) offering += row.Skin == key || row.Attach == key;
    EXPECT_EQ(offering, 1) << key;
    EXPECT_NE(Assets::Load<Sprite>(pack.Path + pack.Name), nullptr) << key;
    if (!pack.Skin.empty()) {
      EXPECT_NE(FindHangUpClothes(pack.Skin), nullptr) << key;
    }
  }
}

TEST_F(PackPanel, AHeadMaskAndWhatGoesOnTheHeadTakeEachOtherOff) {
  panel->SelectItem(Row(Glasses, "yanjing5"));
  // This row is listed under the head wear but is worn as a HeadMask, and it takes the glasses
  // off.
  panel->SelectItem(Row(HeadIcon, "toutao/toutao2"));
  EXPECT_TRUE(Copy().Wears(HeadMask));
  EXPECT_FALSE(Copy().attDict.contains(Glasses));
  panel->SelectItem(Row(MakeupSuit, "wanshengjie/zhuang1"));
  EXPECT_FALSE(Copy().Wears(HeadMask));
  // The costume chosen again stays on; a garment chosen again comes off.
  panel->SelectItem(Row(MakeupSuit, "wanshengjie/zhuang1"));
  EXPECT_EQ(Copy().skinDict.GetOr(MakeupSuit), "wanshengjie/zhuang1");
  panel->SelectItem(Row(Dress, "lianyi/LY12"));
  panel->SelectItem(Row(Dress, "lianyi/LY12"));
  EXPECT_FALSE(Copy().Wears(Dress));
}

TEST_F(PackPanel, ThePacksTailChosenAgainGivesHerOwnBack) {
  // Her own tail is noted first, because the second choice puts it back instead of leaving the
  // part empty.
  const std::string own = Copy().skinDict.GetOr(Tail);
  panel->SelectItem(Row(Tail, "weiba/weiba4"));
  EXPECT_EQ(Copy().skinDict.GetOr(Tail), "weiba/weiba4");
  panel->SelectItem(Row(Tail, "weiba/weiba4"));
  EXPECT_EQ(Copy().skinDict.GetOr(Tail), own);
}

TEST_F(PackPanel, UnderTheEyesNoSwatchShowsAndTheEyeColourKeepsToThoseThereAre) {
  const auto mirror = [&] {
    std::vector<int> shown;
    for (const Node* each : panel->node().Child("eyeShapes").Children()) {
      // The mirrors are named by number, so the active names can be compared with eyeShapeId.
      if (each->ActiveInHierarchy()) shown.push_back(std::stoi(each->Name()));
    }
    return shown;
  };
  Copy().eyeShapeId = 3;
  panel->TapCate(Eyes);
  EXPECT_FALSE(panel->node().Child("colors").ActiveInHierarchy());
  EXPECT_EQ(mirror(), std::vector{3}) << "the mirror of the eyes she wears";
  Copy().eyeColorId = 11;
  panel->TapColor(9);
  EXPECT_EQ(Copy().eyeColorId, 11) << "a hidden swatch takes no tap";
  panel->SelectItem(Row(Eyes, "yanzhu/yanzhu21"));
  EXPECT_EQ(Copy().eyeShapeId, 5);
  EXPECT_EQ(mirror(), std::vector{5});
  // Colour 11 is brought down to kEyeColors when the new shape is chosen. The skin written is then
  // yanzhu25, which follows from shape and colour together, and not the row's own yanzhu21.
  EXPECT_EQ(Copy().eyeColorId, UIPackPanel::kEyeColors);
  EXPECT_EQ(Copy().skinDict.GetOr(Eyes), "yanzhu/yanzhu25");
}

TEST_F(PackPanel, ABeardTakesTheSwatchesColourAndComesOffWhenChosenAgain) {
  panel->TapCate(Beard);
  ASSERT_TRUE(panel->node().Child("colors").ActiveInHierarchy());
  EXPECT_FALSE(panel->node().Child("eyeShapes").ActiveInHierarchy());
  panel->SelectItem(Row(Beard, "huzi/huzi3"));
  // No swatch has been tapped yet, so the beard takes the first colour.
  EXPECT_EQ(Copy().beardColor, Color::FromHex(UIPackPanel::kBeardColors[0]));
  panel->TapColor(4);
  EXPECT_EQ(Copy().beardColor, Color::FromHex(UIPackPanel::kBeardColors[4]));
  panel->SelectItem(Row(Beard, "huzi/huzi3"));
  EXPECT_FALSE(Copy().Wears(Beard));
}

TEST_F(PackPanel, AFeatureIsReactedToAMomentLaterAndAMouthLaterStill) {
  // This row is built by hand, not looked up with Row, and is passed by address. As a local of the
  // test it outlives the delayed reaction.
  BeautyPanelConfigModel mouth;
  mouth.Cate = Mouth;
  mouth.Skin = "zui/zui2";
  panel->SelectItem(&mouth);
  StepSeconds(0.3);
  EXPECT_NE(panel->Preview().CurrentName(), "huanzhuang/shenti") << "a mouth is noticed after half a second";
  // A second choice within the pause is reacted to in place of the mouth, at once.
  panel->SelectItem(Row(Ears, "erduo/erduo5"));
  StepSeconds(0.1);
  EXPECT_EQ(panel->Preview().CurrentName(), "huanzhuang/tou");
  // This brings the time since the mouth was chosen to 0.9 seconds, well past the half second its
  // own reaction would have needed.
  StepSeconds(0.5);
  EXPECT_NE(panel->Preview().CurrentName(), "huanzhuang/shenti") << "the mouth's reaction was replaced";
  // Then she shifts her weight once, and rests.
  for (const std::string_view next : {"daiji/moren3", "daiji/moren1"}) {
    // The name is copied so that the loop can compare it with the current one on each frame. The
    // limit of 600 frames turns a change that never comes into a failure instead of a hang.
    const std::string before(panel->Preview().CurrentName());
    for (int frame = 0; frame < 600 && panel->Preview().CurrentName() == before; ++frame) StepFrames(1);
    EXPECT_EQ(panel->Preview().CurrentName(), next);
  }
}

TEST_F(PackPanel, LeavingTellsThePlaceAsTheBeautyPanelDoes) {
  panel->SelectItem(Row(Ears, "erduo/erduo5"));
  Leave(*panel);
  // The event names UI_Beauty although the panel was opened as UI_PackPanel, so a listener waiting
  // for the beauty panel hears of this one as well.
  EXPECT_EQ(completed, std::vector{UIPanelEnum::UI_Beauty});
  EXPECT_EQ(Saved().skinDict.GetOr(Ears), "erduo/erduo5");
}

}  // namespace
}  // namespace tt
