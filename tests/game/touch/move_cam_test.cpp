/*
 * Checks how the camera moves over a place: along a height path, for a drawer, under a panning
 * finger and under a pinch. Tests set up the path, side markers or zoom limits where they need
 * them, then start timed moves or send touches, and read the camera's position or size once frames
 * have passed.
 */
#include "game/touch/move_cam.h"

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using SceneProperty::camPos;

class MoveCamTest : public PlayStage {
 protected:
  void SetPath(std::initializer_list<Vec2> points) {
    Node& path = Node::Create("CamPath", place);
    for (const Vec2& point : points) Node::Create("point", path).SetPosition({point, 0});
    camera.SetCamPath(path);
  }

  MoveCam& camera = MoveCam::Instance();
};

TEST_F(MoveCamTest, ItsHeightFollowsThePathAndStaysLevelBeyondIt) {
  SetPath({{-4, 1}, {0, 1}, {4, 3}});
  // At x 2, halfway between (0, 1) and (4, 3), the height is 2; at -9 and 9 the end points'
  // heights hold.
  for (const auto& [x, y] : {std::pair(-9.f, 1.f), {-4, 1}, {2, 2}, {4, 3}, {9, 3}}) {
    EXPECT_FLOAT_EQ(camera.GetYPosInLine(x), y) << x;
  }

  bool arrived = false;
  camera.Move2X(4, 1, [&] { arrived = true; });
  StepSeconds(0.5);
  EXPECT_NEAR(camPos().y, 2, 0.05);
  StepSeconds(0.6);
  EXPECT_TRUE(arrived);
}

TEST_F(MoveCamTest, ADrawerThatClosesBeforeItHasOpenedLeavesTheViewWhereItWas) {
  SetPath({{-20, 0}, {20, 0}});
  MyGlobal::MoveY(true, -2, 0.5f);
  StepSeconds(0.2);
  EXPECT_LT(camPos().y, -0.1);
  // Closing asks for the full 2 upwards although only part of the 2 downwards was done. Adding it
  // blindly would leave the view too high.
  MyGlobal::MoveY(false, 2, 0.5f);
  StepSeconds(1);
  EXPECT_NEAR(camPos().y, 0, 1e-4);
}

TEST_F(MoveCamTest, APlaceNarrowerThanTheScreenDoesNotPan) {
  // The markers are 18 apart, while a 16:9 view of half height 5.4 is 19.2 wide.
  place->Child("Left").SetPosition({-9, -5, 0});
  place->Child("Right").SetPosition({9, -5, 0});
  Press({0, 0});
  MoveTo({3, 0});
  EXPECT_EQ(camPos().x, 0);
}

TEST_F(MoveCamTest, APanThatWasCutShortIsNotFlungLater) {
  Press({0, 0});
  MoveTo({-1, 0});
  camera.ForceTouchUp(false);
  Release();
  TouchFrame::ForceUpAllFinger();
  StepSeconds(1);
  // The view moves against the finger: -1 gives 1, and it must still be 1 a second later.
  EXPECT_NEAR(camPos().x, 1, 1e-3);
}

TEST_F(MoveCamTest, APinchZoomsWithinThePlaceAndThenGivesTouchesBack) {
  camera.InitCamScaleInfo(5.4f, 20, 5.4f, true);
  EXPECT_NEAR(camera.CamMaxSize(), 20 * 9 / 16.f - 0.1f, 1e-3);

  Touches::Press(0, {400, 500});
  Touches::Press(1, {1400, 500});
  StepFrames(1);
  // The gap shrinks from 1000 to 875 to 750, which must bring the size halfway from 5.4 to the
  // maximum of 11.15, to 8.275.
  for (const float x : {1275.f, 1150.f}) {
    Touches::Move(1, {x, 500});
    StepFrames(1);
  }
  EXPECT_NEAR(Camera::Main()->size, (5.4f + camera.CamMaxSize()) / 2, 1e-3);
  EXPECT_FALSE(TouchFrame::Instance().allTouchCanUse);

  Touches::CancelAll();
  StepFrames(2);
  EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
  EXPECT_TRUE(camera.canUse);
}

}  // namespace
}  // namespace tt
