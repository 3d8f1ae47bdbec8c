/*
 * Checks a cupboard whose contents are locked away while it is shut, and a door that slides
 * between two places. Both take time to move, so the tests step to moments before and after the
 * movement ends and look at what can be touched.
 */
#include "game/props/cafe/cafe_doors.h"

#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// The cupboard in the counter, a tap's width, with a shelf inside and a toy on it.
class Cupboard : public PlayStage {
 protected:
  Cupboard() : shelf(AddVessel({0, 0}, {2, 1}, _MyTitleEnum::shelf)), toy(SpawnTeddy({-6, kGroundY})) {
    Node& body = AddBox("cupboard", {0, 0}, {3, 2});
    body.Add<MyCollButton>();
    shelf.node().SetParent(body);
    // The toy goes in before the cupboard is set up, so it has to lock goods that are already
    // inside.
    shelf.InVessel(toy);
    cupboard = body.Add<CDC_DoorSpine>();
    cupboard->ves = shelf;
    cupboard->InitAll();
    cupboard->Init_DoneData();
    StepSeconds(0.5);
  }
  void Tap() {
    // Off to the side, clear of the toy.
    Press({1.3f, 0.8f});
    Release();
  }

  Vessel& shelf;
  Goods& toy;
  Ref<CDC_DoorSpine> cupboard;
};

TEST_F(Cupboard, ItsContentsAreInReachOnlyOnceItHasOpened) {
  EXPECT_FALSE(toy.canTouch);
  EXPECT_FALSE(shelf.canUseVessel);
  Tap();
  EXPECT_TRUE(cupboard->isOpened);
  // isOpened changes at the tap, but the contents follow later: still out of reach at 0.3 s, in
  // reach by 0.45 s.
  StepSeconds(0.3);
  EXPECT_FALSE(toy.canTouch);
  StepSeconds(0.15);
  EXPECT_TRUE(toy.canTouch);
  EXPECT_TRUE(shelf.canUseVessel);
  Tap();
  StepSeconds(0.45);
  EXPECT_FALSE(cupboard->isOpened);
  EXPECT_FALSE(toy.canTouch);
}

TEST_F(Cupboard, OneThatCannotBeUsedIgnoresTapsButNotCode) {
  cupboard->SetCanUse(false);
  Tap();
  EXPECT_FALSE(cupboard->isOpened);
  cupboard->ChangeState(true, true);
  StepSeconds(0.45);
  EXPECT_TRUE(toy.canTouch);
}

using SlidingDoor = PlayStage;

TEST_F(SlidingDoor, ATouchWhileItSlidesDoesNothingAndTheNextSendsItBack) {
  Node& door = AddBox("door", {4, 0}, {1, 2});
  // A child of the stage, not of the door, so the target stays put while the door slides.
  Node& target = Node::Create("open", place);
  target.SetPosition({2, 0, 0});
  TuiLaMen& slider = door.Add<TuiLaMen>();
  slider.targetTrans = target;
  slider.InitAll();
  StepFrames(1);
  const auto touch = [](float x) {
    Press({x, 0});
    Release();
  };
  touch(4);
  StepSeconds(0.1);
  const float halfway = door.Position().x;
  // Aimed at where the door is now; a touch at its old place could miss it and prove nothing.
  touch(halfway);
  StepSeconds(0.4);
  EXPECT_LT(halfway, 4);
  EXPECT_NEAR(door.Position().x, 2, 1e-3f);
  EXPECT_FALSE(slider.isInitPos);
  touch(2);
  StepSeconds(0.5);
  EXPECT_NEAR(door.Position().x, 4, 1e-3f);
  EXPECT_TRUE(slider.isInitPos);
}

}  // namespace
}  // namespace tt
