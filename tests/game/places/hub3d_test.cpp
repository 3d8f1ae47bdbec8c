/*
 * Drives the old hub's camera with made-up fingers and wheel turns and checks where its pivot and
 * distance end up. One finger pans the pivot, two fingers or the wheel change the distance, and
 * the camera's place follows from both. Input is read frame by frame, so each press, move or
 * release needs a StepFrames before its effect can be checked. The last test covers the opening
 * flight, which starts on CloseLoading and hangs on a flag in DontDestory that outlives the
 * camera.
 */
#include "engine/device/mouse.h"
#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/render/perspective_camera.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/places/hub3d/old_cam_ctrl.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class OldHubCamera : public PlayStage {
 protected:
  Se_OldCamCtrl& AddCamera(bool shown) {
    // Written before InitAll, since the start is chosen by it: false puts the camera at
    // firstStartDis to await its flight, true at startDis, at rest.
    DontDestory::Instance().isHadShowSelect = shown;
    Node& eye = AddBox("eye", {0, 0}, Vec2(1));
    eye.SetLocalAngles({40, 0, 0});
    eye.Add<PerspectiveCamera>();
    auto& camera = eye.Add<Se_OldCamCtrl>();
    // Distances are negative, and the camera stands at pivot - distance * forward, so -30 is
    // furthest along its view and -4 is furthest back.
    camera.minDistance = -30, camera.maxDistance = -4;
    camera.InitAll();
    StepFrames(1);
    return camera;
  }
  // Turns shares of the screen into pixels, so (0.5, 0.5) is the middle at whatever size the
  // screen has.
  static Vec2 At(float x, float y) { return Vec2(x, y) * Screen::Size(); }
  // Steps a frame after the press, each move and the release, so that the camera sees a steady
  // stroke and not one jump: from 0.1 to 0.9 in ten frames is 0.08 of the screen a frame.
  static void Drag(int finger, Vec2 from, Vec2 to, int frames = 10) {
    Touches::Press(finger, At(from.x, from.y));
    StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
      Touches::Move(finger, At(glm::mix(from.x, to.x, i / float(frames)), glm::mix(from.y, to.y, i / float(frames))));
      StepFrames(1);
    }
    Touches::Release(finger);
    StepFrames(1);
  }
};

TEST_F(OldHubCamera, PanningKeepsThePivotInsideItsBoundsAndAtItsHeight) {
  Se_OldCamCtrl& camera = AddCamera(true);
  const float height = camera.Pivot().y;
  const struct {
    Vec2 from, to;
  } drags[] = {{{0.9f, 0.5f}, {0.1f, 0.5f}},
               {{0.1f, 0.5f}, {0.9f, 0.5f}},
               {{0.5f, 0.9f}, {0.5f, 0.1f}},
               {{0.5f, 0.1f}, {0.5f, 0.9f}},
               {{0.1f, 0.1f}, {0.9f, 0.9f}}};
  for (const auto& [from, to] : drags) {
    Vec3 before = camera.Pivot();
    // Six strokes the same way push the pivot on against its bound, where one might stop short of
    // it.
    for (int i = 0; i < 6; ++i) Drag(0, from, to);
    EXPECT_NE(camera.Pivot(), before);
    for (const float across : {camera.Pivot().x, camera.Pivot().z}) {
      EXPECT_GE(across, -100);
      EXPECT_LE(across, 100);
    }
    EXPECT_FLOAT_EQ(camera.Pivot().y, height);
    before = camera.Pivot();
  }
  // Each stop was reached: the pivot stands on an edge.
  EXPECT_FLOAT_EQ(std::abs(camera.Pivot().x), 100);
  // The camera follows its pivot, at its distance.
  EXPECT_LT(glm::distance(camera.node().LocalPosition(),
                          camera.Pivot() - camera.distance * camera.node().Require<PerspectiveCamera>().Forward()),
            1e-3f);
}

TEST_F(OldHubCamera, TheFingerLeftFromAPinchPansOnFromWhereItIsAndTheWheelZooms) {
  Se_OldCamCtrl& camera = AddCamera(true);
  Touches::Press(0, At(0.3f, 0.5f));
  StepFrames(1);
  Touches::Press(1, At(0.6f, 0.5f));
  StepFrames(1);
  // Both fingers move within one frame, so the camera sees a single spread, from 0.3 to 0.8 of the
  // width.
  Touches::Move(0, At(0.1f, 0.5f));
  Touches::Move(1, At(0.9f, 0.5f));
  StepFrames(1);
  // Spread apart: nearer, which is a distance further below zero.
  EXPECT_LT(camera.distance, -12);
  Touches::Release(1);
  StepFrames(2);
  const Vec3 afterPinch = camera.Pivot();
  // This move and the next are both 0.01 of the width. Measured from the press at 0.3 instead,
  // this one would count as 0.19.
  Touches::Move(0, At(0.11f, 0.5f));
  StepFrames(1);
  const Vec3 step = camera.Pivot() - afterPinch;
  Touches::Move(0, At(0.12f, 0.5f));
  StepFrames(1);
  // The first step after the pinch is as small as the next: it is measured from where the finger was left.
  EXPECT_GT(glm::length(step), 0);
  EXPECT_NEAR(glm::length(step), glm::length(camera.Pivot() - afterPinch - step), 0.05f);
  Touches::Release(0);
  StepFrames(1);

  // Turned towards her the wheel takes it farther, away from her nearer, within its bounds.
  const float before = camera.distance;
  Mouse::wheel = -1;
  StepFrames(1);
  EXPECT_GT(camera.distance, before);
  // A turn is used up by the frame that reads it; left standing, it would zoom again on the next.
  EXPECT_EQ(Mouse::wheel, 0);
  // Far more than the whole span, so the distance must land exactly on its bound.
  Mouse::wheel = 1000;
  StepFrames(1);
  EXPECT_EQ(camera.distance, -30);
  Mouse::wheel = -1000;
  StepFrames(1);
  EXPECT_EQ(camera.distance, -4);
}

TEST_F(OldHubCamera, AFingerThatCameDownOnAPanelNeitherPansNorPinchesWhileItStaysDown) {
  Se_OldCamCtrl& camera = AddCamera(true);
  const Vec3 pivot = camera.Pivot();
  const float distance = camera.distance;
  // With the panels' events off, every point counts as over a panel.
  EventSystem::Instance().SetEnabled(false);
  Touches::Press(0, At(0.3f, 0.5f));
  StepFrames(1);
  // Events return while the finger is still down: what counts is where it was pressed, not what
  // lies under it later.
  EventSystem::Instance().SetEnabled(true);
  for (int i = 1; i <= 5; ++i) {
    Touches::Move(0, At(0.3f + i * 0.05f, 0.5f));
    StepFrames(1);
  }
  // This finger comes down clear of the panels, yet with the barred one it must not make a pinch.
  Touches::Press(1, At(0.7f, 0.5f));
  StepFrames(1);
  Touches::Move(0, At(0.1f, 0.5f));
  Touches::Move(1, At(0.9f, 0.5f));
  StepFrames(1);
  EXPECT_EQ(camera.Pivot(), pivot);
  EXPECT_EQ(camera.distance, distance);
  Touches::Release(0);
  Touches::Release(1);
  StepFrames(1);

  // With both fingers up the bar is gone, and a new press pans again.
  Drag(0, {0.3f, 0.5f}, {0.6f, 0.5f});
  EXPECT_NE(camera.Pivot(), pivot);
}

TEST_F(OldHubCamera, TheFirstArrivalOfARunFliesItsShowOnceAndHandsTheCameraBack) {
  Se_OldCamCtrl& first = AddCamera(false);
  EXPECT_EQ(first.distance, first.firstStartDis);
  EventManager::Send(EventID::CloseLoading, ByName<RoomNameType>("SelectRoom"));
  StepFrames(1);
  EXPECT_FALSE(first.CanUse);
  StepSeconds(2.5);
  EXPECT_TRUE(first.CanUse);
  EXPECT_TRUE(DontDestory::Instance().isHadShowSelect);
  EXPECT_EQ(first.distance, first.firstEndDis);
  EXPECT_LT(glm::distance(first.node().LocalPosition(), first.firstEndPos), 1e-3f);

  // The next visit of the same run starts at rest, and nothing flies.
  first.node().Destroy();
  StepFrames(1);
  // Passes on the flag that the flight left set, as AddCamera writes it either way.
  Se_OldCamCtrl& later = AddCamera(true);
  EventManager::Send(EventID::CloseLoading, ByName<RoomNameType>("SelectRoom"));
  StepFrames(1);
  EXPECT_TRUE(later.CanUse);
  EXPECT_EQ(later.distance, later.startDis);
  EXPECT_LT(glm::distance(later.node().LocalPosition(), later.startPos), 1e-3f);
}

}  // namespace
}  // namespace tt
