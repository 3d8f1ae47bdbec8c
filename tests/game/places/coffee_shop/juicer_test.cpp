/*
 * Drops fruit into the juicer's chamber and checks what it keeps and which colour it draws.
 * childGoodss holds the fruit inside and colorList the colours dropped in, so the second can be
 * the longer.
 */
#include "game/places/coffee_shop/juicer.h"

#include <algorithm>

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kOrange = 504, kApple = 500;

/// The juicer's chamber, on the stage's floor, and the game's own fruit to put in it.
class JuicerChamber : public PlayStage {
 protected:
  JuicerChamber() : chamber(AddVessel<Qob_ZZJFoodVessel>({0, -2}, {4, 2}, _MyTitleEnum::food)) {}

  Food& Fruit(int id) {
    Food& food = *SpawnManager::CreateObject(id, place, Vec3(8, -3, 0)).Get<Food>();
    StepFrames(1);
    return food;
  }

  Food& DropIn(int id) {
    Food& food = Fruit(id);
    chamber.InVessel(food, {0, -2, 0});
    StepSeconds(1);
    return food;
  }

  Qob_ZZJFoodVessel& chamber;
};

TEST_F(JuicerChamber, AFifthFruitIsThrownAwayButItsColourMayStillBeTheJuices) {
  const Color orange = Fruit(kOrange).foodInfo().color, apple = Fruit(kApple).foodInfo().color;
  ASSERT_NE(orange, apple);
  // Fills the chamber to the 4 expected below; the apple is then the fifth, leaving 4 fruit but 5
  // colours.
  for (int i = 0; i < Qob_ZZJFoodVessel::kRoomFor; ++i) DropIn(kOrange);
  EXPECT_FALSE(DropIn(kApple).node().ActiveSelf());
  EXPECT_EQ(chamber.childGoodss.size(), 4u);
  ASSERT_EQ(chamber.colorList.size(), 5u);
  EXPECT_EQ(chamber.colorList.back(), apple);
  bool drewApple = false;
  // The draw is random, so it is repeated until the apple's colour comes up. If the 5 entries are
  // equally likely, missing it 200 times has a chance of 0.8^200, about 4e-20.
  for (int i = 0; i < 200 && !drewApple; ++i) drewApple = chamber.GetRandomColorFun() == apple;
  EXPECT_TRUE(drewApple);
}

TEST_F(JuicerChamber, FruitInItIsHeldByTheLockAndAnEmptiedChamberGivesYellow) {
  Food& fruit = DropIn(kOrange);
  EXPECT_FALSE(fruit.canTouch);
  EXPECT_TRUE(fruit.CanTouchUnlocked()) << "a save would keep it touchable";
  EXPECT_EQ(chamber.GetRandomColorFun(), fruit.foodInfo().color);
  chamber.InitColorListFun();
  EXPECT_TRUE(chamber.colorList.empty());
  EXPECT_TRUE(chamber.childGoodss.empty());
  EXPECT_EQ(chamber.GetRandomColorFun(), Qob_ZZJFoodVessel::kYellow);
}

}  // namespace
}  // namespace tt
