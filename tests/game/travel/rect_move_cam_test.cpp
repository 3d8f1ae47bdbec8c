#include "game/travel/rect_move_cam.h"

#include "engine/render/camera.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The screen is 19.2 by 10.8 here: half a screen is 9.6 across and 5.4 up.
class RectCamera : public PlayStage {
 protected:
  void Build(Vec2 lu, Vec2 rd) {
    Node& area = AddBox("area", {0, 0}, {200, 200});
    cam = &area.Add<CM_RectMoveCam>();
    cam->luPoint = &Node::Create("lu", area);
    cam->luPoint->SetPosition({lu, 0});
    cam->rdPoint = &Node::Create("rd", area);
    cam->rdPoint->SetPosition({rd, 0});
    StepFrames(1);
  }
  static Vec3 CamPos() { return SceneProperty::camPos(); }

  CM_RectMoveCam* cam = nullptr;
};

TEST_F(RectCamera, ADragPansBothWaysButARangeNoWiderThanTheScreenHoldsTheMiddle) {
  // Exactly one screen wide, and two tall.
  Build({-9.6f, 10.8f}, {9.6f, -10.8f});
  ASSERT_FLOAT_EQ(cam->LoX(), cam->HiX());
  Press({0, 0});
  MoveTo({-2, -1});
  EXPECT_NEAR(CamPos().x, 0, 1e-4f);
  EXPECT_NEAR(CamPos().y, 1, 1e-3f);
  // Up against the top of the range.
  for (int i = 0; i < 6; ++i) MoveTo({0, -1.0f - i});
  EXPECT_NEAR(CamPos().y, 5.4f, 1e-3f);
  Release();
}

TEST_F(RectCamera, ALiftFlingsTheViewEightTimesItsLastStepAtTwentyAUnitASecond) {
  Build({-40, 20}, {40, -20});
  Press({0, 0});
  MoveTo({-0.5f, 0});  // the finger goes left, so the view goes right
  const float afterDrag = CamPos().x;
  EXPECT_NEAR(afterDrag, 0.5f, 1e-3f);
  Release();
  StepSeconds(0.1);
  EXPECT_GT(CamPos().x, afterDrag + 0.5f);
  EXPECT_LT(CamPos().x, afterDrag + 3.9f);
  StepSeconds(0.15);
  EXPECT_NEAR(CamPos().x, afterDrag + 4, 1e-3f);

  // A fling toward the edge stops there, and a new touch stops a fling at once.
  Press({0, 0});
  MoveTo({-20, 0});
  Release();
  StepSeconds(2);
  EXPECT_NEAR(CamPos().x, cam->HiX(), 1e-3f);
}

TEST_F(RectCamera, ACarriedThingNearTheEdgeScrollsTheViewAfterIt) {
  Build({-40, 20}, {40, -20});
  IEdgeCamMove mover;
  TouchItem& carried = AddBox("carried", {0, 0}, {1, 1}).Add<TouchItem>();
  // Within three quarters of the way to the edge it does not scroll.
  carried.SetPos({0.75f * 9.6f, 0, 0});
  EXPECT_FALSE(cam->OnEdgeMoveCam(mover, carried));
  EXPECT_NEAR(CamPos().x, 0, 1e-4f);
  // At the edge, a quarter of a half screen and the scroll speed a frame.
  carried.SetPos({9.6f, -5.4f, 0});
  cam->OnEdgeMoveCam(mover, carried);
  EXPECT_GT(CamPos().x, 0.25f);
  EXPECT_LT(CamPos().x, 0.25f + 0.1f);
  EXPECT_LT(CamPos().y, -0.25f);
}

}  // namespace
}  // namespace tt
