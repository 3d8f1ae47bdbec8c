/*
 * Bakes food in two kinds of oven, one worked by its door and one by a pair of buttons, and checks
 * that both stay locked for four seconds and then open by themselves. Food goes in first through
 * PutIn, then the oven is shut, which starts the bake. The clock is stepped to just before and
 * just after the end, so that a bake too short or too long fails.
 */
#include "game/props/home/ovens.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class Ovens : public PlayStage {
 protected:
  static constexpr int kPizzaId = 603, kGlassId = 4300;

  Goods& Spawn(int id, Vec2 position = {6, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<Goods>();
  }
  // Waits a second after the drop, so that the goods have come to rest before the oven is shut on
  // them.
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    StepSeconds(1);
  }
};

// The porthole oven of the board, with its door, its inside and the steam it copies onto what it bakes.
class DoorOven : public Ovens {
 protected:
  static constexpr int kPieceId = 130902;

  DoorOven() {
    const Ref<Node> piece = SpawnManager::CreateObject(kPieceId, place, Vec3(0, kGroundY, 0)).obj;
    // The door and the inside are looked up by name after two frames, once the spawned piece has
    // had time to start.
    StepFrames(2);
    door = piece->FindDeep("oven")->Get<OpenCloseShelf_Coll>();
    inside = piece->FindDeep("inside")->Get<Vessel>();
  }

  Ref<OpenCloseShelf_Coll> door;
  Ref<Vessel> inside;
};

TEST_F(DoorOven, ShutItBakesForFourSecondsLockedThenOpensWithOnlyTheFoodSteamingOnce) {
  Goods& pizza = Spawn(kPizzaId);
  Goods& glass = Spawn(kGlassId, {-6, kGroundY});
  ASSERT_TRUE(door->isOpened);
  PutIn(*inside, pizza);
  PutIn(*inside, glass);

  // Shutting the door is all that starts the bake; nothing else is called, and it already refuses
  // use in the same moment.
  door->ChangeState(false, false);
  EXPECT_FALSE(door->canUse) << "a tap cannot open it while it bakes";
  StepSeconds(3.9f);
  EXPECT_FALSE(door->isOpened);
  // Together 4.1 seconds: still shut at 3.9, open now, so the end lies between the two.
  StepSeconds(0.2f);
  EXPECT_TRUE(door->isOpened && door->canUse);
  EXPECT_EQ(pizza.node().GetAllBelow<TevHotSmoke>().size(), 1u);
  EXPECT_TRUE(glass.node().GetAllBelow<TevHotSmoke>(Search::All).empty());

  // Baked again while it still steams: no second steam.
  door->ChangeState(false, false);
  // The first steam began at about 4.0 seconds and the second bake at 4.1. At 8.6 that bake is
  // over while the first steam, some 4.6 seconds old, still hangs there, so a second one would be
  // counted here.
  StepSeconds(4.5f);
  ASSERT_EQ(pizza.node().GetAllBelow<TevHotSmoke>().size(), 1u) << "the first steam lasts five seconds";
  // At 9.8 seconds the first steam has had its five seconds. One begun by the second bake, at
  // about 8.1, would still be there.
  StepSeconds(1.2f);
  EXPECT_EQ(pizza.node().GetAllBelow<TevHotSmoke>().size(), 0u) << "and then goes by itself";
}

// Its door's record keeps whether it may be used. Left in the middle of a bake, it came back shut and locked for good.
TEST_F(DoorOven, ADoorSavedShutInTheMiddleOfABakeComesBackOpenAndUsable) {
  Node& node = AddBox("oven2", {8, 0}, {3, 3});
  OpenCloseShelf& saved = node.Add<OpenCloseShelf>();
  // Both fields are set before InitAll, as a record made during a bake would leave them; the oven
  // must undo them while it starts.
  saved.isOpened = false;
  saved.canUse = false;
  TevKaoxiang& reloaded = node.Add<TevKaoxiang>();
  reloaded.closeShelf = saved;
  saved.InitAll();
  StepFrames(2);
  EXPECT_TRUE(saved.isOpened);
  EXPECT_TRUE(saved.canUse);
}

// The oven with a clock and its two buttons.
class ClockOven : public Ovens {
 protected:
  ClockOven() {
    Node& node = AddBox("oven", {0, 0}, {3, 2});
    oven = node.Add<Vessel_FurnKaoXiang>();
    oven->maxCount = 2;
    Node& open = AddBox("openButton", {0, 2}, {1, 1});
    open.SetParent(node);
    Node& bake = AddBox("bakeButton", {1, 2}, {1, 1});
    bake.SetParent(node);
    oven->openBtn = open.Add<MyCollButton>();
    // The bake button is the oven's closeBtn: one tap shuts the oven and, if there is food inside,
    // sets it baking.
    oven->closeBtn = bake.Add<MyCollButton>();
    oven->InitAll();
    oven->SwitchFun(true);
  }

  Ref<Vessel_FurnKaoXiang> oven;
};

TEST_F(ClockOven, ShutOnFoodItBakesForFourSecondsAndOpensItselfButShutEmptyItBakesNothing) {
  // Shut while empty, the oven takes nothing in but does not cook either, so the open button works
  // at once.
  oven->closeBtn->onTouchClick();
  StepFrames(1);
  EXPECT_FALSE(oven->IsCooking());
  EXPECT_FALSE(oven->canUseVessel);
  oven->openBtn->onTouchClick();
  EXPECT_TRUE(oven->canUseVessel);

  Goods& pizza = Spawn(kPizzaId);
  PutIn(*oven, pizza);
  oven->closeBtn->onTouchClick();
  StepFrames(1);
  EXPECT_TRUE(oven->IsCooking());
  EXPECT_FALSE(pizza.canTouch);
  oven->openBtn->onTouchClick();
  EXPECT_FALSE(oven->canUseVessel) << "it stays shut while it bakes";
  // With the frame before it this is just over 3.8 seconds, still baking; the next 0.3 carry it
  // past four.
  StepSeconds(3.8f);
  EXPECT_TRUE(oven->IsCooking());
  StepSeconds(0.3f);
  EXPECT_FALSE(oven->IsCooking());
  EXPECT_TRUE(oven->canUseVessel);
  EXPECT_TRUE(pizza.canTouch);
  // The two buttons take turns: an open oven shows the one that shuts it and hides the other.
  EXPECT_TRUE(oven->closeBtn->node().ActiveSelf());
  EXPECT_FALSE(oven->openBtn->node().ActiveSelf());
}

}  // namespace
}  // namespace tt
