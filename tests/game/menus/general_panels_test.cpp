/*
 * Shows the photo panel from one world point and then again from another, and follows its "panel"
 * child frame by frame. The second showing has to begin at the new point and slide straight to the
 * middle, ending there at full size.
 */
#include "game/menus/general_panels.h"

#include "engine/tween/tween.h"
#include "game/shell/game_ui.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

class PhotoPanel : public PanelStage {
 protected:
  void SetUp() override {
    PanelStage::SetUp();
    canvas->Add<GameUI>();
  }
};

TEST_F(PhotoPanel, ShownAgainItGrowsOutOfTheNewPhotoAlone) {
  const Ref<UIBase> photo = GameUI::ShowUI(UIPanelEnum::UI_DisplayPhoto, Args(nullptr, Vec3(-6, -3, 0)));
  Node& panel = photo->node().Child("panel");
  StepSeconds(0.5);
  const Vec3 from{6, 3, 0};
  photo->OnShow(Args(nullptr, from));
  const Vec2 start = Vec2(photo->node().ToLocal(from));
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames(1);
    // On the way from the new photo to the middle, and nowhere else.
    const Vec2 at = Vec2(panel.LocalPosition());
    ASSERT_GE(at.x, -0.01f) << "frame " << frame;
    // Equal cross products mean that the position lies on the straight line through the middle and
    // the start, whatever the easing.
    ASSERT_NEAR(at.y * start.x, at.x * start.y, 1) << "frame " << frame;
  }
  StepSeconds(1);
  EXPECT_NEAR(glm::length(Vec2(panel.LocalPosition())), 0, 0.01);
  EXPECT_NEAR(panel.LocalScale().x, 1, 0.01);
}

}  // namespace
}  // namespace tt
