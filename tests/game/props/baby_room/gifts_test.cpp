/*
 * Follows a gift box from the dispenser to the floor and from a closed box to the toy inside it.
 * The dispenser holds one waiting box, drops it on a tap, unlocks it after the landing and later
 * makes another, so most checks are about when each step happens. Opening a box makes a toy, bins
 * the box and marks a furniture piece as found in the shared save data.
 */
#include "game/props/baby_room/gifts.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr int kPinkBox = 28263, kFirstToy = 28266, kNoSuchToy = 28299;

class BabyRoomGifts : public PlayStage {
 protected:
  BabyRoom_Btn_DropBox& Dispenser(float height) {
    Node& floor = Node::Create("floor", place);
    floor.SetPosition({0, kGroundY, 0});
    // The node stands the given height above the floor used as the drop target, so the argument is
    // the distance a box falls.
    Node& node = AddBox("dispenser", {0, kGroundY + height}, {2, 2});
    auto& dispenser = node.Add<BabyRoom_Btn_DropBox>();
    dispenser.boxIds = {kPinkBox, kPinkBox + 1};
    dispenser.tran_dropPos = &floor;
    dispenser.InitAll();
    // CreateNew comes last because it needs the box ids, and it leaves a box waiting before the
    // first tap.
    dispenser.CreateNew();
    StepFrames(1);
    return dispenser;
  }
  static bool PieceFound() { return SaveManager::DataInfo().FurniturePieceInfoDic.GetOr("BabyRoomPiece4"); }
  static bool Unlocked(Goods& box) { return box.node().Require<BoxCollider>().Enabled(); }

  BabyRoom_Toy_OpenBox& SurpriseBox(int toyId) {
    // The save data is shared beyond this box, so the piece is marked as not found first;
    // otherwise an earlier find would pass for this one's.
    SaveManager::DataInfo().FurniturePieceInfoDic["BabyRoomPiece4"] = false;
    auto& box = *SpawnManager::CreateObject(kPinkBox, place, Vec3(0, kGroundY, 0)).Get<BabyRoom_Toy_OpenBox>();
    // The tests count on toyId, the first of the pair, being the one made: one looks for that
    // toy's name and another for its number in the error.
    box.createObjId = {toyId, toyId + 1};
    StepFrames(1);
    return box;
  }
};

TEST_F(BabyRoomGifts, ABoxFallsInTheTimeOfItsHeightAndCanBeTakenAndReplacedOnlyAfterIt) {
  BabyRoom_Btn_DropBox& dispenser = Dispenser(4);
  const Ref<Goods> box = dispenser.Box();
  ASSERT_TRUE(box);
  EXPECT_FALSE(Unlocked(*box)) << "a box waiting in the dispenser is locked";
  EXPECT_FLOAT_EQ(BabyRoom_Btn_DropBox::FallSeconds(4), 1);

  dispenser.BtnClickFunc();
  EXPECT_FALSE(dispenser.Box()) << "the box has left the dispenser";
  // Counted from the tap, a fall of 4 takes 1 second. At 1.1 the box has landed but is locked, at
  // 1.4 it is free, at 5.9 the dispenser is still empty and at 6.1 it is filled.
  StepSeconds(1.1f);
  EXPECT_NEAR(box->pos().y, kGroundY, 0.3f) << "it has landed on the floor";
  EXPECT_FALSE(Unlocked(*box));
  StepSeconds(0.3f);
  EXPECT_TRUE(Unlocked(*box));
  StepSeconds(4.5f);
  EXPECT_FALSE(dispenser.Box());
  StepSeconds(0.2f);
  ASSERT_TRUE(dispenser.Box());
  EXPECT_NE(dispenser.Box(), box);
}

TEST_F(BabyRoomGifts, ASecondTapWithinTwoSecondsDropsNothingEvenOnAnEmptyDispenser) {
  BabyRoom_Btn_DropBox& dispenser = Dispenser(1);
  dispenser.BtnClickFunc();
  StepSeconds(0.4f);
  // A box made by hand below the dispenser counts as its waiting box, which saves waiting for the
  // dispenser's own refill and gives the second tap something to drop.
  const Ref<Goods> refill = SpawnManager::CreateObject(kPinkBox, dispenser.node()).Get<Goods>();
  StepSeconds(1);
  dispenser.BtnClickFunc();
  EXPECT_EQ(dispenser.Box(), refill) << "the wait runs from the first tap";
  // The taps come at 0, 1.4 and 2.1 seconds. The refused one must not restart the two seconds, or
  // the last would be refused too.
  StepSeconds(0.7f);
  dispenser.BtnClickFunc();
  EXPECT_FALSE(dispenser.Box());
}

TEST_F(BabyRoomGifts, ASurpriseBoxTurnsIntoItsToyOnce) {
  BabyRoom_Toy_OpenBox& box = SurpriseBox(kFirstToy);
  box.TouchClickFunc();
  // The second tap follows with no frame between, so the box must note at once that it is opened
  // and not wait until it is gone.
  box.TouchClickFunc();
  StepSeconds(1);
  const std::vector<Ref<Goods>> toys = place->GetAllBelow<Goods>();
  const auto made =
      std::ranges::count_if(toys, [](const Ref<Goods>& goods) { return goods->node().Name() == "bbRattle"; });
  EXPECT_EQ(made, 1);
  for (const Ref<Goods>& toy : toys) {
    if (toy->node().Name() == "bbRattle") EXPECT_FALSE(toy->canRebuild) << "the toy does not come back once binned";
  }
  EXPECT_FALSE(box.node().ActiveInHierarchy()) << "the box is thrown away";
  EXPECT_TRUE(PieceFound());
}

// A toy that cannot be made leaves the box as it was, to be opened again, rather than binning it for nothing.
TEST_F(BabyRoomGifts, ABoxWhoseToyCannotBeMadeStaysShut) {
  BabyRoom_Toy_OpenBox& box = SurpriseBox(kNoSuchToy);
  {
    // The error that names the missing id is expected only during the tap, so the scope ends
    // before time moves on.
    ExpectedError error(std::to_string(kNoSuchToy));
    box.TouchClickFunc();
  }
  StepSeconds(1);
  EXPECT_TRUE(box.node().ActiveInHierarchy());
  // Being active is not enough: the box must also still hang below the place, which shows it was
  // not moved on its way to the bin.
  EXPECT_EQ(box.node().Parent(), place);
  EXPECT_FALSE(PieceFound()) << "nothing was opened";
}

}  // namespace
}  // namespace tt
