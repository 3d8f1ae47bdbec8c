/*
 * Drives a bare DragHand through touch and stepped time, and reads its wiggle as the z angle of
 * its node. The wait before a wiggle is five seconds, so the tests step 4.9 s to see none and 5.4
 * s to land inside the first lean. Holding, finishing and hiding the tool are each checked by
 * whether that lean still appears.
 */
#include "game/minigames/spa/drag_hand.h"

#include "engine/scene/node.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class SpaTool : public PlayStage {
 protected:
  SpaTool() {
    Node& node = AddBox("tool", {2, 1}, Vec2(1));
    // Kept inactive until the tool and its listener are in place, so the SetActive(true) below is
    // the first showing.
    node.SetActive(false);
    tool = &node.Add<DragHand>();
    tool->onWorkFin.Add(tool.get(), [this] { ++finished; });
    node.SetActive(true);
    StepFrames(1);
  }
  float Angle() const { return tool->node().LocalAngles().z; }

  Ref<DragHand> tool;
  int finished = 0;
};

TEST_F(SpaTool, RestsWhereItWasFirstShownAndWigglesEveryFiveSecondsWhileNobodyHoldsIt) {
  EXPECT_EQ(tool->showLPos, Vec3(2, 1, 0));
  StepSeconds(4.9f);
  EXPECT_FLOAT_EQ(Angle(), 0);
  StepSeconds(0.5f);
  EXPECT_LT(Angle(), -1) << "the first wiggle leans one way";
  StepSeconds(2);
  EXPECT_NEAR(Angle(), 0, 0.5f) << "and is over in two seconds";
  // 4.9 + 0.5 + 2 + 3 makes 10.4 s since the start, which is 0.4 s into a second wiggle that
  // begins at 10 s.
  StepSeconds(3);
  EXPECT_LT(Angle(), -1) << "the next begins five seconds after the first began";
}

TEST_F(SpaTool, AFingerStopsTheWiggleAtOnceAndNoneStartsUntilItLetsGo) {
  StepSeconds(5.4f);
  ASSERT_LT(Angle(), -1);
  Press({2, 1});
  StepSeconds(0.35f);
  EXPECT_NEAR(Angle(), 0, 0.01f) << "upright again within 0.3 s";
  tool->StartDelayHint();  // a driver asking while it is held
  StepSeconds(6);
  EXPECT_NEAR(Angle(), 0, 0.01f);
  Release();
  StepSeconds(5.4f);
  EXPECT_LT(Angle(), -1) << "let go, it wiggles again";
}

TEST_F(SpaTool, AFinishedToolLetGoDoesNotWiggleUntilItIsResetAndLetGoAgain) {
  Press({2, 1});
  tool->isWorkFin = true;
  Release();
  StepSeconds(6);
  EXPECT_NEAR(Angle(), 0, 0.01f);
  tool->Reset2Def();
  EXPECT_FALSE(tool->isWorkFin);
  Press({2, 1});
  Release();
  StepSeconds(5.4f);
  EXPECT_LT(Angle(), -1);
}

TEST_F(SpaTool, HidingStopsTheWiggleAndSkipHidesIt) {
  tool->DoSkip();
  EXPECT_FALSE(tool->node().ActiveSelf());
  tool->node().SetActive(true);
  StepFrames(1);
  StepSeconds(5.4f);
  EXPECT_NEAR(Angle(), 0, 0.01f) << "shown again by a driver, it waits for the driver to start the hint";
}

}  // namespace
}  // namespace tt
