/*
 * Builds the scrolling list of blueprint cards on a bare canvas and checks which cards it makes,
 * keeps or drops, what they show, where it opens and how its first opening treats touch. A test
 * hands its blueprints to the module's bpDetails, shows the list, and reads the cards back through
 * bpItemList. The list fills itself on being shown, so changed data takes effect only after it is
 * hidden and shown again. The opening flag and the layout in use live in shared save data, which
 * SetUp puts in a known state before each test.
 */
#include "game/blueprint/blueprint_list.h"

#include "engine/core/value.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/blueprint/blueprint_module.h"
#include "game/core/active_place.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/touch_frame.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

constexpr std::string_view kCard = R"({"name": "card", "components": [{"type": "UiRect"}], "children": [
  {"name": "choosed", "components": [{"type": "UiRect"}, {"type": "Image"}]},
  {"name": "preImg", "components": [{"type": "UiRect"}, {"type": "Image"}]},
  {"name": "bpNameText", "components": [{"type": "UiRect"}, {"type": "Label"}]},
  {"name": "furnCountText", "components": [{"type": "UiRect"}, {"type": "Label"}]},
  {"name": "accessPar", "children": [
    {"name": "a", "components": [{"type": "UiRect"}, {"type": "Image"}]},
    {"name": "b", "components": [{"type": "UiRect"}, {"type": "Image"}]},
    {"name": "c", "components": [{"type": "UiRect"}, {"type": "Image"}]}]}]})";

// The id doubles as the name key, so a test can look for one string both as the card's id and on
// its name label. The config row holds the id alone; its other fields keep their defaults.
BlueprintDetail Official(std::string id, int pieces = 10) {
  BlueprintDetail blueprint;
  blueprint.blueprintId = blueprint.nameKey = id;
  blueprint.furnCount = pieces;
  blueprint.isOfficial = true;
  blueprint.bp_official_config = Se_Bp_official_Config{.blueprintId = id};
  return blueprint;
}

/// The list over the blueprints given, shown once it has seen its first opening.
class BlueprintList : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    // Marks the first opening as already past. Otherwise every test would start with the opening
    // scroll, which turns touch off while it runs.
    SaveManager::DataInfo().wasOpenBpList = true;
    SaveManager::DataInfo_Room().usingBluePrint.clear();
    // The layout in use is recorded per room, so the room must be the one whose entry the tests
    // write.
    ActivePlace::Get().roomType = RoomNameType::Furn_Home;
  }
  void TearDown() override {
    Module().bpDetails.clear();
    PanelStage::TearDown();
  }

  static BlueprintModule& Module() { return ModuleManager::Get<BlueprintModule>(); }

  // Hands the blueprints to the module first, then builds the list under a holder that starts out
  // inactive.
  BanFurn_OptionContent_Blueprint& Show(std::vector<BlueprintDetail> blueprints) {
    Module().bpDetails = std::move(blueprints);
    Node& holder = Node::Create("list", canvas, false);
    auto& list = holder.Add<BanFurn_OptionContent_Blueprint>();
    Node& view = Node::Create("view", holder);
    view.Add<UiRect>().SetSize({400, 300});
    list.theView = view.Add<ScrollView>();
    list.theView->content = Node::Create("content", view).Add<UiRect>();
    list.bpItemObj = Template::FromValue(ParseJson(kCard));
    // Activation comes last because the list needs its view, content and card template by the time
    // it is shown.
    holder.SetActive(true);
    StepFrames(1);
    return list;
  }
  // Uses the same list object, so cards from the earlier showing can be reused. Change bpDetails
  // or the save data before the call.
  static void ShowAgain(BanFurn_OptionContent_Blueprint& list) {
    list.node().SetActive(false);
    list.node().SetActive(true);
    StepFrames(1);
  }
};

TEST_F(BlueprintList, ACardCountsItsPiecesUpTo999) {
  BanFurn_OptionContent_Blueprint& list = Show({Official("a", 999), Official("b", 1000)});
  ASSERT_EQ(list.bpItemList.size(), 2u);
  EXPECT_EQ(list.bpItemList[0]->countText->Text(), "999");
  EXPECT_EQ(list.bpItemList[1]->countText->Text(), "999+");
  EXPECT_EQ(list.bpItemList[0]->nameText->Text(), "a");
}

TEST_F(BlueprintList, ShownAgainItKeepsTheCardsOfLayoutsStillThereAndMakesOnlyTheNewOne) {
  BanFurn_OptionContent_Blueprint& list = Show({Official("a"), Official("b")});
  // Refs are taken while both cards exist, because the second showing rearranges the list. A Ref
  // tests false once its object is gone.
  const Ref<BanshiItem_Blueprint> kept = list.bpItemList[1];
  const Ref<BanshiItem_Blueprint> gone = list.bpItemList[0];
  Module().bpDetails = {Official("b"), Official("c")};
  ShowAgain(list);
  ASSERT_EQ(list.bpItemList.size(), 2u);
  // Layout b moves from place 1 to place 0 and keeps its card, so cards are matched by layout and
  // not by position.
  EXPECT_EQ(list.bpItemList[0], kept);
  EXPECT_EQ(list.bpItemList[1]->BlueprintId(), "c");
  EXPECT_FALSE(gone);
}

TEST_F(BlueprintList, ItOpensWhereTheLayoutInUseIs) {
  struct Case {
    int index, count;
    float position;
  };
  for (const Case& each :
       {Case{0, 10, 1}, Case{2, 10, 1}, Case{3, 10, 0.7f}, Case{7, 10, 0.3f}, Case{8, 10, 0}, Case{-1, 10, 1}}) {
    EXPECT_FLOAT_EQ(BanFurn_OptionContent_Blueprint::ScrollFor(each.index, each.count), each.position) << each.index;
  }
}

TEST_F(BlueprintList, OnlyTheReadyMadeLayoutInUseIsMarked) {
  BlueprintDetail own;
  own.blueprintId = own.nameKey = "mine";
  // The id matches the second card exactly, so only its not being ready-made can keep the mark
  // away.
  SaveManager::DataInfo_Room().usingBluePrint[RoomNameType::Furn_Home] = "mine";
  BanFurn_OptionContent_Blueprint& list = Show({Official("a"), own});
  EXPECT_FALSE(list.bpItemList[1]->choosedImg->node().ActiveSelf()) << "her own layout is never marked";
  SaveManager::DataInfo_Room().usingBluePrint[RoomNameType::Furn_Home] = "a";
  // The mark is worked out again at each showing, so the record changes first and the list is
  // shown after.
  ShowAgain(list);
  EXPECT_TRUE(list.bpItemList[0]->choosedImg->node().ActiveSelf());
  EXPECT_FALSE(list.bpItemList[1]->choosedImg->node().ActiveSelf());
}

TEST_F(BlueprintList, TheFirstShowingRunsDownTheListWithFingersIgnoredAndTheNextDoesNot) {
  // Undoes the fixture's setting, so that this showing counts as the first.
  SaveManager::DataInfo().wasOpenBpList = false;
  BanFurn_OptionContent_Blueprint& list = Show({Official("a")});
  // The flag is set when the scroll starts, not when it ends.
  EXPECT_TRUE(SaveManager::DataInfo().wasOpenBpList);
  EXPECT_FALSE(TouchFrame::Instance().allTouchCanUse);
  // The extra tenth of a second carries the clock past the end of the scroll, when touch must be
  // back.
  StepSeconds(BanFurn_OptionContent_Blueprint::kFirstScrollSeconds + 0.1);
  EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
  ShowAgain(list);
  EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
}

}  // namespace
}  // namespace tt
