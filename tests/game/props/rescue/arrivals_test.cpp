/*
 * Drives the rescue box by handing SpawnAnimal a chosen draw instead of leaving it to chance. A
 * draw below 75 fetches a character waiting in a drawer row, and a higher one makes the animal at
 * the front of animalId, which is then struck off. Each test then looks at the slot, the list of
 * animals still to come and whether the button takes taps. Time has to be stepped after a draw, as
 * the arrival and the reopening of the button both take a while.
 */
#include "game/props/rescue/arrivals.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/drawer.h"
#include "game/props/pets.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kFirstAnimal = 21558, kSecondAnimal = 21553, kNoSuchKind = 999999;

/// A drawer row, as far as the box can tell.
class TestDrawerRow : public Vessel, public IBagBanContentVessel {
 public:
  COMPONENT(TestDrawerRow, Vessel)
  std::vector<Ref<IInBagBanStuff>> GetChildStuff() override { return {}; }
};
DEFINE_TYPE(TestDrawerRow);

/// The box without its skeleton: its button, its slot, and a drawer row with somebody in it.
class RescueBoxTest : public PlayStage {
 protected:
  // The members are set up in the order of their declaration, and the box sits on the button's
  // node, so the button has to be declared before it.
  RescueBoxTest()
      : button(AddBox("box", {0, kGroundY}, {2, 2}).Add<MyCollButton>()),
        box(button.node().Add<RC_ClickSpawnAnimal>()),
        slot(AddVessel({0, kGroundY + 0.5f}, {2, 1}, _MyTitleEnum::shelf)),
        row(AddVessel<TestDrawerRow>({10, kGroundY + 0.5f}, {2, 1})) {
    box.btn = &button;
    box.vessel = &slot;
    StepFrames(1);
  }
  // The list belongs to a singleton that outlives the stage, so a pointer left in it would dangle
  // in the next test.
  ~RescueBoxTest() override { MyGlobal::Instance().allChara.clear(); }

  Goods& WaitingInDrawer() {
    Goods& waiting = SpawnTeddy({10, kGroundY + 0.5f});
    row.InVessel(waiting);
    // Sitting in the row is not all: she is also entered among the characters, as the destructor's
    // clearing reflects.
    MyGlobal::Instance().allChara.push_back(&waiting);
    StepSeconds(1);
    return waiting;
  }
  std::vector<Ref<Goods>> InBox() const { return slot.GoodsInside(); }

  MyCollButton& button;
  RC_ClickSpawnAnimal& box;
  Vessel& slot;
  TestDrawerRow& row;
};

TEST_F(RescueBoxTest, DrawsBelowSeventyFiveTakeWhoeverWaitsInTheDrawerAndTheRestTheNextAnimal) {
  Goods& waiting = WaitingInDrawer();
  // 74 is the highest draw that still goes to the drawer, and 75 below is the first that does not.
  box.SpawnAnimal(74);
  StepSeconds(0.5);
  ASSERT_EQ(InBox().size(), 1u);
  EXPECT_EQ(InBox()[0].get(), &waiting);
  EXPECT_EQ(waiting.node().LocalScale(), Vec3(1));
  // Her coming uses up no animal, so the list keeps its twelve.
  EXPECT_EQ(box.animalId.size(), 12u);

  // Taken out again, she waits in the drawer once more; a draw of 75 passes her by.
  waiting.OutVessel(true);
  row.InVessel(waiting);
  StepSeconds(1);
  box.SpawnAnimal(75);
  StepSeconds(0.5);
  ASSERT_EQ(InBox().size(), 1u);
  EXPECT_TRUE(InBox()[0]->node().Get<Ho_Pet>());
  EXPECT_EQ(InBox()[0]->node().Get<IEntityBase>()->saveEntity().id().baseId, kFirstAnimal);
  EXPECT_EQ(box.animalId.front(), kSecondAnimal);
  EXPECT_EQ(waiting.parentVessel.get(), &row);
}

TEST_F(RescueBoxTest, AnOccupiedBoxBringsNobodyAndStaysShutToTaps) {
  Goods& teddy = SpawnTeddy({0, kGroundY + 0.5f});
  slot.InVessel(teddy);
  button.canClick = false;
  box.SpawnAnimal(80);
  StepSeconds(2);
  EXPECT_EQ(InBox().size(), 1u);
  EXPECT_EQ(box.animalId.size(), 12u);
  EXPECT_FALSE(button.canClick);
}

TEST_F(RescueBoxTest, WithAllTwelveComeAndNobodyInTheDrawerTheButtonWorksAgainASecondLater) {
  box.animalId.clear();
  button.canClick = false;
  box.SpawnAnimal(10);
  // 0.9 s and then 1.1 s enclose the one second after which the button opens.
  StepSeconds(0.9);
  EXPECT_FALSE(button.canClick);
  StepSeconds(0.2);
  EXPECT_TRUE(button.canClick);
  EXPECT_TRUE(InBox().empty());
}

TEST_F(RescueBoxTest, AnAnimalThatCannotBeMadeIsStillStruckOffAndTheBoxReopens) {
  // Two errors are expected: one naming the unknown id, and one about the animal that could not be
  // brought.
  ExpectedError unknown("999999"), missing("could not bring animal");
  box.animalId = {kNoSuchKind, kSecondAnimal};
  button.canClick = false;
  box.SpawnAnimal(80);
  StepSeconds(1.1);
  EXPECT_EQ(box.animalId, std::vector<int>{kSecondAnimal});
  EXPECT_TRUE(InBox().empty());
  EXPECT_TRUE(button.canClick);
}

}  // namespace
}  // namespace tt
