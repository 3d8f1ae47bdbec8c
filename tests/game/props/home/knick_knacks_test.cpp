/*
 * Covers two small room props: a speaker whose button switches its rings on and off, and a wall
 * clock whose hands follow the pinned calendar. Both are built from bare nodes and given a frame
 * to start before anything is checked.
 */
#include "game/props/home/knick_knacks.h"

#include <ctime>

#include "engine/core/time.h"
#include "game/core/events/event_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using KnickKnacks = PlayStage;

// A save, as closing the decoration board makes, used to leave the speaker deaf to taps.
TEST_F(KnickKnacks, TheSpeakerStillAnswersAfterASave) {
  Node& speaker = Node::Create("Speaker", place);
  auto& button = Node::Create("button", speaker).Add<MyCollButton>();
  Node& rings = Node::Create("rings", speaker);
  auto& sound = speaker.Add<TevFYinxiang>();
  sound.collButton = button;
  sound.quan = rings;
  StepFrames(1);
  EXPECT_FALSE(rings.ActiveSelf());

  button.onTouchClick();
  EXPECT_TRUE(rings.ActiveSelf());
  // The save comes while the rings show. The next two taps must turn them off and then on again,
  // so a lost tap or a lost state would both be noticed.
  EventManager::Send(EventID::SaveRoomData_Before);
  button.onTouchClick();
  EXPECT_FALSE(rings.ActiveSelf());
  button.onTouchClick();
  EXPECT_TRUE(rings.ActiveSelf());
}

TEST_F(KnickKnacks, TheClockShowsTheTimeAndKeepsGoingWithOrWithoutASecondHand) {
  // The fields are local time, with months counted from 0 and years from 1900; -1 leaves it to
  // mktime to find out about summer time.
  std::tm local{.tm_sec = 20, .tm_min = 40, .tm_hour = 15, .tm_mday = 1, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
  for (const bool hasSeconds : {true, false}) {
    // Pinned again on each pass, because the 300 seconds stepped below move the time on.
    Calendar::Pin(std::mktime(&local));
    Node& clock = Node::Create("Clock", place);
    const Node& hour = Node::Create("h", clock);
    const Node& minute = Node::Create("m", clock);
    if (hasSeconds) Node::Create("s", clock);
    clock.Add<Floor_Clock>();
    StepFrames(1);
    // Hands turn clockwise, so angles are negative: 15:40 gives 3 * 30 + 40 / 2 = 110 degrees. The
    // 20 seconds would add 0.17, more than the tolerance, so this hand goes by whole minutes.
    EXPECT_NEAR(DeltaAngle(0, hour.LocalAngles().z), -110, 0.1f);
    EXPECT_NEAR(DeltaAngle(0, minute.LocalAngles().z), 120, 0.1f);  // -240
    if (hasSeconds) EXPECT_NEAR(DeltaAngle(0, clock.Child("s").LocalAngles().z), -120, 0.5f);
    StepSeconds(300);
    EXPECT_NEAR(DeltaAngle(0, minute.LocalAngles().z), 90, 0.5f);  // another 30 degrees round
    clock.Destroy();
  }
}

}  // namespace
}  // namespace tt
