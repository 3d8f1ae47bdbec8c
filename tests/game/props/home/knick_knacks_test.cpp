#include "game/props/home/knick_knacks.h"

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
  EventManager::Send(EventID::SaveRoomData_Before);
  button.onTouchClick();
  EXPECT_FALSE(rings.ActiveSelf());
  button.onTouchClick();
  EXPECT_TRUE(rings.ActiveSelf());
}

}  // namespace
}  // namespace tt
