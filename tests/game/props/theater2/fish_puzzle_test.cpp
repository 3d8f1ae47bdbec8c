/*
 * Checks a compartment that opens once both of its slots hold a fish. The puzzle component sits on
 * the same node as the compartment, and the slots are its children. InVessel places a fish in
 * play, InitInVessel restores one as a save would, and Rebuild then replays the end of a build.
 */
#include "game/props/theater2/fish_puzzle.h"

#include "game/core/events/event_manager.h"
#include "game/props/open_close.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A locked compartment with the puzzle on it, and its two fish slots below.
class FishPuzzle : public PlayStage {
 protected:
  FishPuzzle() {
    compartment.canUse = false;
    compartment.InitAll();
    for (float x : {-2.0f, 2.0f}) {
      Node& slot = Node::Create("slot", compartment.node());
      slot.SetLocalPosition({x, 0, 0});
      slot.Add<BoxCollider>().size = Vec2(1.5f);
      Node::Create("effect", slot);
      slots.push_back(&slot.Add<Vessel_XYBS>());
      slots.back()->InitAll();
    }
    StepFrames(1);
  }
  void Rebuild() {
    // The slots finish their own data before the event that ends the build goes out.
    for (Vessel_XYBS* slot : slots) slot->Init_DoneData();
    EventManager::Send(EventID::Init_Done);
  }

  Node& cupboard = Node::Create("Cupboard", place);
  OpenCloseShelf& compartment = cupboard.Add<OpenCloseShelf>();
  XYBSManager& puzzle = cupboard.Add<XYBSManager>();
  std::vector<Vessel_XYBS*> slots;
};

TEST_F(FishPuzzle, TheSecondFishOpensTheCompartmentForGoodAndEachStaysInItsSlot) {
  Toys_XYBS& yellow = AddGoods<Toys_XYBS>({-6, kGroundY});
  Toys_XYBS& red = AddGoods<Toys_XYBS>({6, kGroundY});
  Toys& teddy = AddGoods({0, kGroundY});
  EXPECT_FALSE(slots[0]->CanInVessel(teddy));
  slots[1]->InVessel(yellow);
  EXPECT_FALSE(yellow.canTouch);
  EXPECT_FALSE(slots[1]->CanInVessel(red));
  Rebuild();
  // One fish of two leaves the compartment locked, after a build too.
  EXPECT_FALSE(compartment.isOpened || compartment.canUse);

  slots[0]->InVessel(red);
  EXPECT_TRUE(compartment.isOpened && compartment.canUse);
  // Shut by hand, the solved compartment must stay shut through a build and yet remain usable.
  compartment.ChangeState(false, false);
  Rebuild();
  EXPECT_FALSE(compartment.isOpened);
  EXPECT_TRUE(compartment.canUse);
}

TEST_F(FishPuzzle, ABuildLocksACompartmentThatTheFishDoNotOpen) {
  // Open and usable without any fish: the build goes by the slots and overrules this state.
  compartment.canUse = true;
  compartment.ChangeState(true, true);
  Rebuild();
  EXPECT_FALSE(compartment.isOpened || compartment.canUse);
}

TEST_F(FishPuzzle, ASavedFishStaysPutAndItsSlotTakesNoOther) {
  Toys_XYBS& fish = AddGoods<Toys_XYBS>({-6, kGroundY});
  slots[0]->InitInVessel(fish);
  // Makes the fish touchable again, so that the check below shows the build itself turning touch
  // off.
  fish.SetCanTouch(true);
  Rebuild();
  EXPECT_FALSE(fish.canTouch);
  EXPECT_FALSE(slots[0]->canUseVessel);
}

}  // namespace
}  // namespace tt
