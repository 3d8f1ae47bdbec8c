/*
 * Loads the real motion panel prefab onto a canvas and checks that its page dots lie within the
 * tray and vanish when there is a single page.
 */
#include "game/props/motion_panel.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

class MotionPanelLayout : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    Node& panel = Assets::Load<Template>("general/motions/InterAnimBan.prefab")->Instantiate(canvas);
    page = panel.Child("contentPar");
    page->SetActive(true);
    dots = page->Child("footDotPar").Require<IA_FootDotPar>();
  }

  int DotsShown() const {
    int shown = 0;
    // ActiveSelf adds 0 or 1, so dots that are kept but switched off are not counted.
    for (const Node* dot : dots->node().Children()) shown += dot->ActiveSelf();
    return shown;
  }

  Ref<Node> page;
  Ref<IA_FootDotPar> dots;
};

TEST_F(MotionPanelLayout, ThePageDotsLieOnTheTrayAndOnlyWhenThereIsMoreThanOnePage) {
  dots->UpdateDots(4, 1);
  StepFrames(1);
  const Rect tray = page->Child("tray").Require<UiRect>().WorldArea();
  ASSERT_EQ(DotsShown(), 4);
  for (const Node* dot : dots->node().Children()) {
    const Rect area = dot->Require<UiRect>().WorldArea();
    // Both areas are upright rectangles, so two opposite corners inside the tray put the whole dot
    // inside.
    EXPECT_TRUE(tray.Contains(area.min) && tray.Contains(area.max)) << "a dot off the tray floats over the place";
  }
  dots->UpdateDots(1, 0);
  EXPECT_EQ(DotsShown(), 0);
}

}  // namespace
}  // namespace tt
