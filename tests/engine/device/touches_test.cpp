/*
 * Feeds finger events in between steps and checks which phases each step then shows. Events that
 * come faster than steps wait their turn, so the order of calls before a step matters as much as
 * the calls.
 */
#include "engine/device/touches.h"

#include "engine/device/screen.h"
#include "support/support.h"

namespace tt {
namespace {

/// Each finger's phases over the next steps, as "0Began 1Began | 0Ended".
std::string Watch(int steps) {
  std::string seen;
  for (int step = 0; step < steps; ++step) {
    StepFrames(1);
    for (const Touch& touch : Touches::All()) seen += std::to_string(touch.fingerId) + EnumName(touch.phase) + " ";
    seen += "| ";
  }
  return seen;
}

TEST(Touches, TapsQuickerThanAStepAreAllSeen) {
  // Finger 0's second tap can begin only once its first has ended, in step three, while finger 1
  // runs alongside. A move to the same place adds no phase.
  for (int tap = 0; tap < 2; ++tap) {
    Touches::Press(0, {5, 5});
    Touches::Move(0, {5, 5});
    Touches::Release(0);
  }
  Touches::Press(1, {9, 9});
  Touches::Move(1, {20, 9});
  Touches::Release(1);
  EXPECT_EQ(Watch(5), "0Began 1Began | 0Ended 1Moved | 1Ended 0Began | 0Ended | | ");
}

TEST(Touches, MovesWithinAStepAddUp) {
  Touches::Press(0, {10, 10});
  StepFrames(1);
  Touches::Move(0, {12, 10});
  Touches::Move(0, {15, 30});
  EXPECT_EQ(Watch(1), "0Moved | ");
  EXPECT_EQ(Touches::Find(0)->deltaPosition, Vec2(5, 20));
  EXPECT_EQ(Watch(1), "0Stationary | ");
  EXPECT_EQ(Touches::Find(0)->deltaPosition, Vec2(0));
  Touches::Release(0);
  EXPECT_EQ(Watch(2), "0Ended | | ");
}

TEST(Touches, NoFingerIsLeftStuck) {
  Touches::Release(3);
  Touches::Press(0, {1, 1});
  StepFrames(1);
  // A second press without a release cancels the first touch, and the new one begins a step later.
  Touches::Press(0, {2, 2});
  EXPECT_EQ(Watch(2), "0Canceled | 0Began | ");
  Touches::Press(1, {1, 1});
  // Finger 1 has not been shown yet, so it still begins before it is cancelled.
  Touches::CancelAll();
  EXPECT_EQ(Watch(3), "0Canceled 1Began | 1Canceled | | ");
}

TEST(Screen, KeepsItsShapeWithinLimits) {
  // Too tall a surface loses height, 900 to 600; too wide a one loses width, 4000 to 2163.
  const std::pair<Vec2, Vec2> cases[] = {
      {{800, 900}, {800, 600}}, {{3440, 1440}, {3440, 1440}}, {{4000, 900}, {2163, 900}}, {{1920, 1080}, {1920, 1080}}};
  for (const auto& [surface, screen] : cases) {
    Screen::FitTo(static_cast<int>(surface.x), static_cast<int>(surface.y));
    EXPECT_EQ(Screen::Size(), screen);
  }
}

}  // namespace
}  // namespace tt
