/*
 * Opens the blueprint preview through GameUI over the ready-made layouts and checks its row of
 * piece pictures, its arrows and the question asked before a layout is applied. Show opens the
 * panel with a copy of a detail, and SetData then gives the same panel other data, which is how
 * reuse of items is tested. Laying out and closing take time, so the tests step frames or seconds
 * before they look.
 */
#include "game/blueprint/blueprint_panels.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/blueprint/blueprint_road.h"
#include "game/shell/game_ui.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

/// The preview over the ready-made layouts that the game ships.
class BlueprintPreview : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    // ShowUI needs GameUI on the canvas, and the tests index into the list that LoadOfficial
    // fills.
    canvas->Add<GameUI>();
    Module().LoadOfficial();
  }

  static BlueprintModule& Module() { return ModuleManager::Get<BlueprintModule>(); }
  static UI_BluePrintPreviewPanel& Show(const BlueprintDetail& detail) {
    const Ref<UIBase> panel =
        GameUI::ShowUI(UIPanelEnum::UI_BluePrintPreviewPanel, Args(std::make_shared<BlueprintDetail>(detail)));
    return *panel.As<UI_BluePrintPreviewPanel>();
  }
  static size_t WithPictures(const UI_BluePrintPreviewPanel& panel) {
    return std::ranges::count_if(panel.furnItems,
                                 [](const Ref<UI_BPPreview_FurnItem>& item) { return item->HasPicture(); });
  }
};

TEST_F(BlueprintPreview, TheRowShowsItsPicturesAtOnceAndKeepsItsItemsForTheNext) {
  ASSERT_GE(Module().bpDetails.size(), 2u);
  UI_BluePrintPreviewPanel& panel = Show(Module().bpDetails[0]);
  StepFrames(2);
  // Every kind gets an item at once; only the pictures wait until an item is near the view.
  ASSERT_EQ(panel.furnItems.size(), Module().bpDetails[0].furnDetailList.size());
  // No scroll has happened: the items in view have their pictures all the same.
  EXPECT_GE(WithPictures(panel), 5u);
  EXPECT_LT(WithPictures(panel), panel.furnItems.size()) << "those far out of view wait";
  const Ref<UI_BPPreview_FurnItem> first = panel.furnItems[0];

  BlueprintDetail fewer = Module().bpDetails[1];
  // Three items all fit in view, so each must have its picture, and the surplus items must go.
  fewer.furnDetailList.resize(3);
  panel.SetData(fewer);
  StepFrames(2);
  EXPECT_EQ(panel.furnItems.size(), 3u);
  EXPECT_EQ(panel.furnItems[0], first) << "reused";
  EXPECT_EQ(WithPictures(panel), 3u);
}

TEST_F(BlueprintPreview, ArrowsGoRoundTheReadyMadeOnesAndLeaveHerOwnAlone) {
  const std::vector<BlueprintDetail>& all = Module().bpDetails;
  UI_BluePrintPreviewPanel& panel = Show(all.back());
  // From the last layout one step forward wraps to the first, and one step back from there wraps
  // to the last.
  panel.SwitchIndex(1);
  EXPECT_EQ(panel.bpDetail.blueprintId, all.front().blueprintId);
  panel.SwitchIndex(-1);
  EXPECT_EQ(panel.bpDetail.blueprintId, all.back().blueprintId);

  BlueprintDetail own;
  own.blueprintId = own.nameKey = "mine";
  panel.SetData(own);
  // Her own layout has no place in the round, so the arrow must leave both the data and the name
  // label unchanged.
  panel.SwitchIndex(1);
  EXPECT_EQ(panel.bpDetail.blueprintId, "mine");
  EXPECT_EQ(panel.blueprintNameText->Text(), "mine");
}

TEST_F(BlueprintPreview, ClosingTheQuestionAppliesNothingAndLeavesThePreviewUp) {
  // Confirming only opens the question. Nothing is applied until that is answered.
  Show(Module().bpDetails[0]).ConfirmBtnClick();
  StepFrames(2);
  // The question was opened last, so it is at the back of the list.
  const Ref<UIBase> question = GameUI::uiIns_List().back();
  ASSERT_TRUE(question.As<UI_ConfirmApplyBlueprint>());
  question.As<UI_ConfirmApplyBlueprint>()->CloseBtnClick();
  StepSeconds(1);
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_ConfirmApplyBlueprint));
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_BluePrintPreviewPanel));
  EXPECT_FALSE(BlueprintRoad::IsRunning());
}

}  // namespace
}  // namespace tt
