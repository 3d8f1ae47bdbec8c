/*
 * Taps a food pack and checks that one portion appears and the pack is hidden, then that
 * rebuilding it from its save, or failing to make the food, leaves it whole.
 */
#include "game/props/pets/pet_food.h"

#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using PetFoodPack = PlayStage;

TEST_F(PetFoodPack, ATapDropsOnePortionAndHidesThePackUntilItIsBuiltAgain) {
  CDC_ClickPetFoodPack& pack = AddGoods<CDC_ClickPetFoodPack>({2, 0});
  // A teddy serves as the food, since any goods that can be made will do.
  pack.createFoodId = kTeddyId;
  pack.onTouchClick();
  StepFrames(2);

  EXPECT_TRUE(pack.isOpened);
  EXPECT_FALSE(pack.canTouch);
  EXPECT_FALSE(pack.node().Get<Collider>()->Enabled());
  const std::vector<GoData> portions = SpawnManager::GetUsingCacheBaseId(kTeddyId);
  ASSERT_EQ(portions.size(), 1u);
  EXPECT_NEAR(portions[0].obj->Position().x, 2, 0.01f);

  CDC_ClickPetFoodPackSaveData saved;
  // The save does record the pack as opened, yet Init_DoneData after the load closes it again and
  // lets it be touched.
  pack.SaveTo(saved);
  EXPECT_TRUE(saved.isOPened);
  pack.LoadFrom(saved);
  pack.Init_DoneData();
  EXPECT_FALSE(pack.isOpened);
  EXPECT_TRUE(pack.canTouch);
  EXPECT_TRUE(pack.node().Get<Collider>()->Enabled());
}

// A pack whose food cannot be made says so, and stays whole for another tap.
TEST_F(PetFoodPack, APortionThatCannotBeMadeLeavesThePackAsItWas) {
  CDC_ClickPetFoodPack& pack = AddGoods<CDC_ClickPetFoodPack>({2, 0});
  pack.createFoodId = 99999;
  {
    // The block ends right after the tap, so the error is expected from that call alone.
    const ExpectedError missing("99999");
    pack.onTouchClick();
  }
  StepFrames(1);
  EXPECT_FALSE(pack.isOpened);
  EXPECT_TRUE(pack.canTouch);
  EXPECT_TRUE(pack.node().Get<Collider>()->Enabled());
}

}  // namespace
}  // namespace tt
