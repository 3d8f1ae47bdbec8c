#include "game/props/hint_hand.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class HintHandTest : public PlayStage {
 protected:
  HintHandTest() {
    Node& root = Node::Create("hint", place);
    hand = &root.Add<HintHand>();
    Node& picture = Node::Create("Hand", root, false);
    Node& burst = Node::Create("ClickHint", root, false);
    effect = &burst.Add<ParticleSystem>();
    effect->playOnEnable = false;
    burst.SetActive(true);
    hand->InitAll();
    hand->clickPos0 = {1, 2, 0};
    EXPECT_EQ(hand->hand_Tf.get(), &picture);
    StepFrames(1);
  }
  float HandAngle() const { return hand->hand_Tf->LocalAngles().z; }

  HintHand* hand = nullptr;
  ParticleSystem* effect = nullptr;
};

TEST_F(HintHandTest, AClickHintStartedTwiceTapsOnceACycleAndStopsWhole) {
  hand->ClickHint();
  hand->ClickHint();
  EXPECT_TRUE(hand->hand_Tf->ActiveSelf());
  EXPECT_NEAR(HandAngle(), -20, 1e-3f);
  // Pressed after 0.2 s, down in 0.3 s: the click effect comes as it lands.
  StepSeconds(0.55);
  EXPECT_NEAR(HandAngle(), 0, 1e-3f);
  EXPECT_TRUE(effect->IsEmitting());
  // Lifted at 1.2 s, pressed again at 2 s: one cycle of 1.8 s.
  StepSeconds(1.2);
  EXPECT_NEAR(HandAngle(), -20, 1e-3f);
  hand->node().SetActive(false);  // hidden, it goes on
  StepSeconds(0.4);
  EXPECT_GT(HandAngle(), -19.9f);

  // Stopped while pressing: upright at once, where it is, with no click effect to come.
  effect->Stop();
  effect->Clear();
  hand->StopClickHint();
  EXPECT_FALSE(hand->clickCoro);
  EXPECT_NEAR(HandAngle(), 0, 1e-3f);
  StepSeconds(3);
  EXPECT_NEAR(HandAngle(), 0, 1e-3f);
  EXPECT_FALSE(effect->IsPlaying());
  EXPECT_EQ(hand->hand_Tf->LocalPosition(), Vec3(1, 2, 0));
}

TEST_F(HintHandTest, ALiftRightAfterAPressCancelsItsClickEffect) {
  hand->HandsDown(0, true);
  StepFrames(2);
  bool lifted = false;
  hand->HandsUp(0, [&] { lifted = true; });
  StepSeconds(0.5);
  EXPECT_TRUE(lifted);
  EXPECT_NEAR(HandAngle(), -20, 1e-3f);
  EXPECT_FALSE(effect->IsPlaying());

  hand->HandsDown(0, false);  // as the drag hints press
  StepSeconds(0.5);
  EXPECT_NEAR(HandAngle(), 0, 1e-3f);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(PlayStage, AHoldIsReportedOnceInTheFirstFrameAfterAFifthOfASecond) {
  HoldOnArea& area = AddBox("area", {0, 0}, {2, 2}).Add<HoldOnArea>();
  StepFrames(1);
  int reports = 0;
  area.HoldCallback = [&] { ++reports; };
  Press({0, 0});  // the press's own frame
  const int framesToHold = static_cast<int>(HoldOnArea::kHoldSeconds * Time::kStepsPerSecond);
  StepFrames(framesToHold);
  EXPECT_EQ(reports, 0);  // held for exactly that long
  StepFrames(1);
  EXPECT_EQ(reports, 1);
  StepFrames(30);
  Release();
  EXPECT_EQ(reports, 1);

  // Held again before the user asked for another report: nothing.
  Press({0, 0});
  StepFrames(30);
  Release();
  EXPECT_EQ(reports, 1);
  area.HoldCallback = [&] { ++reports; };
  Press({0, 0});
  StepFrames(30);
  Release();
  EXPECT_EQ(reports, 2);
}

}  // namespace
}  // namespace tt
