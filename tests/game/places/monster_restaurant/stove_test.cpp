#include "game/places/monster_restaurant/stove.h"

#include "game/characters/baby.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/monster_restaurant/lamp_and_bin.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using RestaurantKitchen = PlayStage;

constexpr int kBabyId = 1052, kAppleId = 500;
// The kitchen's wok and pot.
constexpr int kWokId = 29105, kPotId = 29107;

// The stove takes a pot or a wok and nothing else; the grill takes food and toys but never a baby.
TEST_F(RestaurantKitchen, TheStoveTakesOnlyAPotAndTheGrillNoBaby) {
  auto& stove = AddVessel<Qob_ZaoTaiVessel>({0, 0}, Vec2(2));
  auto& grill = AddVessel<Qob_ShaoKaoVessel>({6, 0}, Vec2(2));
  Goods& pot = *SpawnManager::CreateObject(kPotId, place, Vec3(2, kGroundY, 0)).Get<Goods>();
  Goods& wok = *SpawnManager::CreateObject(kWokId, place, Vec3(3, kGroundY, 0)).Get<Goods>();
  Goods& teddy = SpawnTeddy({4, 0});
  Goods& apple = *SpawnManager::CreateObject(kAppleId, place, Vec3(8, kGroundY, 0)).Get<Goods>();
  Goods& baby = *SpawnManager::CreateObject(kBabyId, place, Vec3(10, kGroundY, 0)).Get<Goods>();
  StepFrames(1);

  EXPECT_TRUE(stove.CanInVessel(pot));
  EXPECT_TRUE(stove.CanInVessel(wok));
  EXPECT_FALSE(stove.CanInVessel(teddy));
  EXPECT_FALSE(stove.CanInVessel(apple));
  EXPECT_TRUE(grill.CanInVessel(apple));
  // Even a grill set to take seated goods, as a plain vessel of that kind takes the baby, refuses her.
  auto& seat = AddVessel({12, 0}, Vec2(2), _MyTitleEnum::chair);
  grill.Mytitle = _MyTitleEnum::chair;
  ASSERT_TRUE(seat.CanInVessel(baby));
  EXPECT_FALSE(grill.CanInVessel(baby));
}

TEST(TurningFoodStand, ItsOrderIsSixLessItsHeightCutTowardNought) {
  for (const auto& [height, order] : {std::pair(6.5f, 0), {5.5f, 0}, {4.0f, 2}, {0.0f, 6}, {0.4f, 5}, {1.8f, 4}}) {
    EXPECT_EQ(Qob_XuanZhuanFoodVessel::SortingOrderAt(height), order) << height;
  }
}

}  // namespace
}  // namespace tt
