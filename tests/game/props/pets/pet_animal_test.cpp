/*
 * Follows one cat through taps, feeding, happiness, teasing and sickness, reading the name of the
 * animation on track 0 together with the flags that decide whether a new request is accepted. The
 * cat starts its idle animation, "moren", a moment after it appears, and goes back to it when
 * another one ends. Time is advanced in steps chosen to fall just before or just after a change,
 * so altering an animation's length or a delay can move these checks to the wrong side.
 */
#include "game/props/pets/pet_animal.h"

#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The café's white cat, and the biscuits of its food pack.
constexpr int kCat = 28354, kBiscuits = 28373;

class PetAnimal : public PlayStage {
 protected:
  std::string Playing() const { return std::string(cat.Ska->CurrentName(0)); }
  Goods& Biscuits() {
    Goods& food = *SpawnManager::CreateObject(kBiscuits, place, Vec3(3, kGroundY, 0)).Get<Goods>();
    StepFrames(1);
    return food;
  }

  // No frame is run here, so a test starts before the first idle has begun. Those that need a
  // settled cat step half a second first.
  Animal_Ctrl& cat = *SpawnManager::CreateObject(kCat, place, Vec3(0, kGroundY, 0)).Get<Animal_Ctrl>();
};

TEST_F(PetAnimal, ATapIsAnsweredOnceUntilItsAnimationHasEnded) {
  StepSeconds(0.5);
  EXPECT_EQ(Playing(), "moren");
  cat.onTouchClick();
  // Either of two answers may come, so the one that did is kept to compare with after the second
  // tap.
  const std::string answer = Playing();
  EXPECT_TRUE(answer == "maimeng" || answer == "kaixin") << answer;
  EXPECT_FALSE(cat.canClick);

  StepSeconds(0.5);
  cat.onTouchClick();
  EXPECT_EQ(Playing(), answer);
  StepSeconds(2);
  EXPECT_EQ(Playing(), "moren");
  EXPECT_TRUE(cat.canClick);
}

TEST_F(PetAnimal, FoodInTheMouthIsDrawnInAndEatenAndTheEatingEndsATapsWait) {
  StepSeconds(0.5);
  // The tap comes first so that canClick is false when the food arrives; the end of the eating
  // then has to set it again.
  cat.onTouchClick();
  Goods& food = Biscuits();
  cat.mouthVes->InVessel(food);
  EXPECT_EQ(Playing(), "chi");
  EXPECT_FALSE(food.canTouch);

  // A Ref is kept because the food may be gone by the time of the check, which accepts both a
  // vanished object and an inactive one.
  const Ref<Goods> eaten = food;
  StepSeconds(0.3);
  EXPECT_GT(food.pos().y, cat.node().Child(0).Position().y);  // it rises over the mouth before it drops in
  StepSeconds(0.7);
  EXPECT_FALSE(eaten && eaten->node().ActiveInHierarchy());
  StepSeconds(0.6);
  EXPECT_EQ(Playing(), "moren");
  EXPECT_TRUE(cat.canClick);
}

TEST_F(PetAnimal, HappinessAndTeasingAreNotStartedAgainWhileTheyLast) {
  cat.Animal_Happy();
  EXPECT_EQ(Playing(), "kaixin");
  StepSeconds(3);
  cat.DouMao();  // a happy pet may still be teased, and the teasing then plays instead
  EXPECT_EQ(Playing(), "doumao");
  cat.Animal_Happy();
  EXPECT_EQ(Playing(), "doumao");
  // This is 5.1 s after the first call. The refused call at 3 s must not have prolonged the
  // happiness, so both flags are down.
  StepSeconds(2.1);
  EXPECT_FALSE(cat.kaixin);
  EXPECT_FALSE(cat.doumao);
  EXPECT_EQ(Playing(), "moren");
  cat.Animal_Happy();
  EXPECT_EQ(Playing(), "kaixin");
}

// A tap's animation cut short, here by the idle that starts a moment after the pet appears, still lets the next tap in.
TEST_F(PetAnimal, ATapCutShortLeavesThePetAnsweringTaps) {
  cat.onTouchClick();
  EXPECT_FALSE(cat.canClick);
  StepSeconds(0.3);
  EXPECT_EQ(Playing(), "moren");
  EXPECT_TRUE(cat.canClick);
  cat.onTouchClick();
  cat.Animal_Happy();
  EXPECT_TRUE(cat.canClick);
}

TEST_F(PetAnimal, OnlyTheFourGarmentSlotsCanBeTinted) {
  // Full transparency is asked of both slots: "head" is not a garment slot and stays at alpha 1,
  // while "quan" is and drops to 0.
  cat.ChangeYiFuSlot("head", Color{0, 0, 0, 0});
  EXPECT_EQ(cat.Ska->GetSlot("head").color.a, 1);
  cat.ChangeYiFuSlot("quan", Color{0, 0, 0, 0});
  EXPECT_EQ(cat.Ska->GetSlot("quan").color.a, 0);
}

TEST_F(PetAnimal, APetFallsSickBetweenHalfAMinuteAndTwoMinutesAndFoodCuresIt) {
  StepSeconds(32.9);
  EXPECT_FALSE(cat.isSick);
  // The subtraction keeps the figures as time since the start: 32.9 s still well, 110.2 s sick.
  StepSeconds(110.2 - 32.9);
  ASSERT_TRUE(cat.isSick);
  ASSERT_TRUE(cat.hintBubble);
  EXPECT_TRUE(cat.hintBubble->isHitting());

  cat.mouthVes->InVessel(Biscuits());
  EXPECT_FALSE(cat.isSick);
  EXPECT_FALSE(cat.hintBubble->isHitting());
  StepSeconds(3.6);
  EXPECT_TRUE(cat.kaixin);
  // Counted from the feeding. The cat is still well at 59.9 s and sick again at 60.2 s, so the
  // cure starts a new wait and does not end the sickness for good.
  StepSeconds(59.9 - 3.6);
  EXPECT_FALSE(cat.isSick);
  StepSeconds(0.3);
  EXPECT_TRUE(cat.isSick);
}

TEST_F(PetAnimal, ThePetsThatTheCatFurnitureTakesAreTheFourCats) {
  // Kinds 3 to 6 are cats, 9 and 10 are dogs, and the rest are neither.
  for (int type = 0; type <= 10; ++type) {
    const auto kind = static_cast<AnimalType>(type);
    EXPECT_EQ(Animal_Ctrl::IsCat(kind), type >= 3 && type <= 6) << type;
    EXPECT_EQ(Animal_Ctrl::IsDog(kind), type >= 9) << type;
  }
}

}  // namespace
}  // namespace tt
