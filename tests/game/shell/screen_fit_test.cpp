/*
 * Checks how cameras adapt to the screen: one keeps its viewport inside the safe area, the other
 * enlarges its view on narrow screens.
 */
#include "game/shell/screen_fit.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(ScreenFit, ACameraKeepsClearOfTheNotchWhicheverWayTheDeviceIsHeld) {
  Screen::FitTo(2400, 1080);
  Node& node = Node::Create("camera");
  const Camera& camera = node.Add<Camera>();
  node.Add<NotchScreen_Cam>();
  NotchScreen& screen = NotchScreen::Instance();
  const Rect safeArea{{80, 0}, {2320, 1080}};

  screen.TurnTo(ScreenOrientation::LandscapeLeft, safeArea);
  StepFrames(2);
  // The left edge is 80 / 2400 = 0.0333. Turned the other way, the right edge is 2320 / 2400 =
  // 0.9667, and the turn to portrait after that changes nothing.
  EXPECT_NEAR(camera.viewport.min.x, 0.0333, 0.001);
  screen.TurnTo(ScreenOrientation::LandscapeRight, safeArea);
  screen.TurnTo(ScreenOrientation::Portrait, safeArea);
  EXPECT_EQ(camera.viewport.min.x, 0);
  EXPECT_NEAR(camera.viewport.max.x, 0.9667, 0.001);
}

TEST(ScreenFit, OnlyANarrowScreenEnlargesACameraThatMatchesTheWidth) {
  // Below a width of 1920 the size grows to keep the view as wide: 5.4 * 1920 / 1440 = 7.2. A
  // wider screen keeps 5.4.
  for (const auto& [width, size] : {std::pair{1440, 7.2f}, {1920, 5.4f}, {2160, 5.4f}}) {
    Screen::FitTo(width, 1080);
    Node& node = Node::Create("camera", {}, false);
    const Camera& camera = node.Add<Camera>();
    node.Add<CamMatchWidth>().isExpand = true;
    node.SetActive(true);
    EXPECT_NEAR(camera.size, size, 0.001) << width;
  }
}

}  // namespace
}  // namespace tt
