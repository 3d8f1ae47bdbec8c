#include "game/props/pearl/pearl_machine.h"

#include <set>

#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/props/prize_box.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

constexpr int kPearl = 28821, kBlushBox = 28823;
/// The parlour's snacks, by the number the crab asks for.
constexpr int kSnacks[] = {28824, 28825, 28826};

class PearlMachine : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("MakeupStore")); }

  static TevZhenzhuM& Machine() {
    const Ref<Node> node = MyGlobal::activeRoom_Tf()->FindDeep("pearlMachine");
    EXPECT_TRUE(node);
    return *node->Get<TevZhenzhuM>();
  }
  static Goods& Make(int baseId) { return *SpawnManager::CreateObject(baseId, MyGlobal::activeRoom_Tf()).Get<Goods>(); }
  static void Break(TevZhenzhuM& machine) {
    while (!machine.IsBroken()) machine.Createobj();
  }
  static bool CrabAsks(TevZhenzhuM& machine) { return machine.px->node().ActiveInHierarchy(); }
};

// Each visit the crab asks for the shrimp first, then for each snack not yet asked for, and only for that one; after
// three repairs she stays away, and the machine stays broken.
TEST_F(PearlMachine, TheCrabAsksForEachSnackOnceAndEatsOnlyTheOneAsked) {
  TevZhenzhuM& machine = Machine();
  EXPECT_FALSE(machine.trash->CanInVessel(Make(kSnacks[0]))) << "a working machine needs no mending";

  std::set<int> asked;
  for (int repair = 0; repair < 3; ++repair) {
    Break(machine);
    machine.Createobj();
    EXPECT_EQ(machine.count, 0) << "a broken machine pays nothing";
    StepUntil([&] { return CrabAsks(machine); });
    if (repair == 0) EXPECT_EQ(machine.choseid, 0);
    EXPECT_TRUE(asked.insert(machine.choseid).second) << "asked twice for " << machine.choseid;
    for (int snack = 0; snack < 3; ++snack) {
      EXPECT_EQ(machine.trash->CanInVessel(Make(kSnacks[snack])), snack == machine.choseid) << snack;
    }
    machine.trash->InVessel(Make(kSnacks[machine.choseid]));
    StepUntil([&] { return machine.count == TevZhenzhuM::kPaysAfterRepair && !CrabAsks(machine); });
  }

  Break(machine);
  for (int frame = 0; frame < 300; ++frame) StepFrames(1);
  EXPECT_FALSE(CrabAsks(machine));
  EXPECT_TRUE(machine.ku->node().ActiveInHierarchy()) << "it cries on";
  EXPECT_TRUE(machine.choseindex.empty());
}

// The slot takes one pearl at a time, and the box follows the mode in force when the lamps stop, not when the pearl
// went in.
TEST_F(PearlMachine, TheBoxFollowsTheModeInForceWhenTheRollEnds) {
  TevZhenzhuM& machine = Machine();
  ASSERT_TRUE(machine.iskouhong);
  machine.zhenzhu->InVessel(Make(kPearl));
  EXPECT_FALSE(machine.canchose);
  EXPECT_FALSE(machine.zhenzhu->CanInVessel(Make(kPearl))) << "a second pearl while the lamps roll";
  machine.ChangeChose();

  const auto boxes = [] { return SpawnManager::GetAllUsingEntity<TevHzMangHe>(); };
  StepUntil([&] { return !boxes().empty(); });
  ASSERT_EQ(boxes().size(), 1u);
  const TevHzMangHe& box = *boxes().front();
  EXPECT_EQ(box.saveEntity().id().baseId, kBlushBox);
  EXPECT_EQ(box.createid, machine.saihongid.at(machine.awardid));
  EXPECT_TRUE(machine.canchose);
}

}  // namespace
}  // namespace tt
