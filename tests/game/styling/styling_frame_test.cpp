#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "game/core/dont_destory.h"
#include "game/shell/loading.h"
#include "game/styling/beauty_panel.h"
#include "game/styling/dressup_panel.h"
#include "game/styling/styling_stage.h"
#include "game/touch/my_global.h"

namespace tt {
namespace {

using enum CharacterPartType;

class StylingFrame : public StylingStage {
 protected:
  Ref<UIDressup> Open() { return StylingStage::Open<UIDressup>(UIPanelEnum::UI_Dressup); }
};

TEST_F(StylingFrame, EditsACopyOnItsOwnPreviewAndSavesItOnlyOnTheWayOut) {
  const Ref<UIDressup> panel = Open();
  EXPECT_FALSE(MyGlobal::activeRoom_Tf()->ActiveSelf());
  ASSERT_TRUE(panel->Pictured());
  // Drawn by the panel's canvas in raw's turn, with no picture and no camera of her own at work.
  EXPECT_EQ(panel->Rig().Parent(), Ref(&panel->node().Child("raw")));
  EXPECT_TRUE(panel->Preview().drawnByOwner);
  EXPECT_FALSE(panel->PreviewCamera().IsActive());

  const DressupPanelConfigModel& dress = *UIDressupData::RowsOf(Dress).front();
  panel->SelectItem(dress);
  StepSeconds(0.1);
  EXPECT_EQ(panel->EditCopy().skinDict.GetOr(Dress), dress.Skin);
  EXPECT_NE(Saved().skinDict.GetOr(Dress), dress.Skin);

  Leave(*panel);
  EXPECT_FALSE(panel);
  EXPECT_TRUE(MyGlobal::activeRoom_Tf()->ActiveSelf());
  EXPECT_EQ(Saved().skinDict.GetOr(Dress), dress.Skin);
  EXPECT_EQ(completed, std::vector{UIPanelEnum::UI_Dressup});
}

// The cover that brought her here may still be fading when she presses back.
TEST_F(StylingFrame, BackDuringACoverLeavesOnceItHasGone) {
  const Ref<UIDressup> panel = Open();
  ASSERT_TRUE(DontDestory::ShowPopupLoading({}, {}, true, false));
  StepFrames(2);
  panel->Back();
  Settle();
  StepSeconds(1);
  EXPECT_FALSE(panel);
  EXPECT_EQ(completed, std::vector{UIPanelEnum::UI_Dressup});
}

TEST_F(StylingFrame, LeavingUnchangedStillWritesAndTellsThePlace) {
  Leave(*Open());
  EXPECT_EQ(completed, std::vector{UIPanelEnum::UI_Dressup});
}

// Opened from a mirror before anybody is chosen, it must not leave the place hidden behind a panel that failed.
TEST_F(StylingFrame, OpenedForNobodyItTakesOneOfHers) {
  CharacterData::ChangeRole(0);
  const Ref<UIDressup> panel = Open();
  EXPECT_EQ(panel->BoundId(), 1);
  EXPECT_TRUE(panel->Pictured());
}

TEST_F(StylingFrame, TheColumnNeverEndsAndIgnoresTapsWhileItGlides) {
  const Ref<UIDressup> panel = Open();
  CategoryColumn& column = Column(*panel);
  EXPECT_EQ(column.Selected(), 0);
  ScrollView& scroll = column.node().Child("Scroll View").Require<ScrollView>();
  for (const float speed : {4000.f, -4000.f}) {
    for (int fling = 0; fling < 6; ++fling) {
      scroll.velocity.y = speed;
      StepFrames(2);
      // A glide at this speed ignores a tap.
      column.node().FindDeep("shoes")->Require<Button>().onClick();
      EXPECT_EQ(column.Selected(), 0);
      StepSeconds(1);
    }
    // However far it went, the buttons stay a stride apart, all of them about the strip.
    const std::vector<Ref<UiRect>>& order = column.Order();
    for (size_t index = 1; index < order.size(); ++index) {
      EXPECT_NEAR(order[index - 1]->AnchoredPosition().y - order[index]->AnchoredPosition().y, column.spacing, 0.5);
    }
    EXPECT_LT(std::abs(order.front()->AnchoredPosition().y), 500 + column.spacing * 9);
  }
  scroll.velocity.y = 0;
  StepFrames(2);
  column.node().FindDeep("shoes")->Require<Button>().onClick();
  EXPECT_EQ(column.Selected(), 4);
  EXPECT_EQ(UIDressupData::Instance().CurrentCate, Shoes);
}

TEST_F(StylingFrame, EachCategoryReopensWhereItWasLeftAndSurplusViewsHide) {
  Ref<UIDressup> panel = Open();
  ItemList& list = List(*panel);
  const int tops = std::ssize(list.Shown());
  ASSERT_GT(tops, 8);
  list.Scroll().SetNormalizedY(0.5f);
  StepFrames(2);
  Column(*panel).Select(3);  // socks: only a few
  EXPECT_EQ(std::ssize(list.Shown()), std::ssize(UIDressupData::RowsOf(Socks)));
  EXPECT_FALSE(list.node().Child("Scroll View/content").Child(tops - 1).ActiveSelf());
  Column(*panel).Select(5);  // head wear, seen for the first time: at the top
  EXPECT_NEAR(list.ScrollPosition(), 1, 0.01);
  Leave(*panel);

  panel = Open();
  Column(*panel).Select(0);
  EXPECT_EQ(std::ssize(List(*panel).Shown()), tops);
  EXPECT_NEAR(List(*panel).ScrollPosition(), 0.5f, 0.01);
}

// The beauty panel closes in on her eyes a second after it starts: a second that she sees, not one behind the cover.
TEST_F(StylingFrame, AFirstCategoryThatWaitsWaitsOnceTheCoverIsGone) {
  DontDestory::ShowPopupLoading([] { GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Beauty); }, {}, true, true);
  StepUntil([] { return GameUI::IsUIShowed(UIPanelEnum::UI_Beauty); });
  const Ref<UIBeauty> panel = GameUI::ShowUI_DisallowMultiple(UIPanelEnum::UI_Beauty).As<UIBeauty>();
  ASSERT_TRUE(panel);
  StepUntil([] { return !Loading::IsBusy(); });
  EXPECT_EQ(Column(*panel).Selected(), -1);
  StepSeconds(0.8);
  EXPECT_EQ(Column(*panel).Selected(), -1);
  StepSeconds(0.4);
  EXPECT_EQ(Column(*panel).Selected(), 0);
}

}  // namespace
}  // namespace tt
