/*
 * Checks pets and their toys on a test stage: which vessels accept a cat, and whom a toy cheers as
 * it is dragged. Pets and toys come from the spawner by id and get one frame before a test uses
 * them. The two cheering tests place a toy, call OnTouchDrag directly and read each pet's kaixin
 * flag, with no finger involved. The last test builds its swing by hand and follows the node's
 * angle over time.
 */
#include "game/props/pets/pet_toys.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/props/pets/litter.h"
#include "game/props/pets/pet_animal.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The café's ten pets, one of each kind in order, its ball with a bell and its teaser wand.
constexpr int kFirstPet = 28350, kCat = 28354, kDog = 28358, kBall = 28374, kWand = 28378;

class PetToys : public PlayStage {
 protected:
  template <class T>
  T& Spawn(int id, Vec2 at) {
    T& made = *SpawnManager::CreateObject(id, place, Vec3(at, 0)).Get<T>();
    StepFrames(1);
    return made;
  }
};

TEST_F(PetToys, TheCatTreeAndTheLitterBoxTakeTheFourCatsAndNoOtherPet) {
  CDC_MaoPaJia& tree = AddVessel<CDC_MaoPaJia>({8, 0}, {3, 3}, _MyTitleEnum::animal);
  MaoShaVes& box = AddVessel<MaoShaVes>({-8, 0}, {3, 3}, _MyTitleEnum::animal);
  // The order has to follow the ids, because pet kFirstPet + i is compared with kinds[i]: the cats
  // at indexes 2 to 5 are ids 28352 to 28355.
  const std::vector<AnimalType> kinds{AnimalType::bird_red,     AnimalType::bird_yellow,   AnimalType::cat_dark,
                                      AnimalType::cat_gery,     AnimalType::cat_white,     AnimalType::cat_orange,
                                      AnimalType::rabbit_white, AnimalType::rabbit_yellow, AnimalType::dog_husky,
                                      AnimalType::dog_gery};
  for (int i = 0; i < 10; ++i) {
    Animal_Ctrl& pet = Spawn<Animal_Ctrl>(kFirstPet + i, {0, kGroundY});
    EXPECT_EQ(pet.animalType, kinds[i]);
    const bool isCat = i >= 2 && i <= 5;
    EXPECT_EQ(tree.CanInVessel(pet), isCat) << i;
    EXPECT_EQ(box.CanInVessel(pet), isCat) << i;
  }
  EXPECT_FALSE(tree.CanInVessel(SpawnTeddy({3, kGroundY})));
}

TEST_F(PetToys, AToyCarriedOverPetsOneAboveTheOtherCheersBoth) {
  Animal_Ctrl& low = Spawn<Animal_Ctrl>(kDog, {0, kGroundY});
  Animal_Ctrl& high = Spawn<Animal_Ctrl>(kCat, {0, 0});
  Animal_Ctrl& aside = Spawn<Animal_Ctrl>(kCat, {5, kGroundY});
  // The ball hangs over both pets at x 0, so the drag has to cheer more than the first pet it
  // finds, while the one 5 units aside stays out of reach.
  PetToy& ball = Spawn<PetToy>(kBall, {0, 3});
  ball.OnTouchDrag();
  EXPECT_TRUE(low.kaixin);
  EXPECT_TRUE(high.kaixin);
  EXPECT_FALSE(aside.kaixin);
}

TEST_F(PetToys, TheWandCheersAnyPetUnderItsFeathersButOneOfNoKind) {
  Animal_Ctrl& dog = Spawn<Animal_Ctrl>(kDog, {0, kGroundY});
  Animal_Ctrl& plain = Spawn<Animal_Ctrl>(kCat, {6, kGroundY});
  plain.animalType = AnimalType::none;
  DouMaoBang& wand = Spawn<DouMaoBang>(kWand, {-0.4f, 1});
  wand.OnTouchDrag();
  EXPECT_TRUE(dog.kaixin);
  // The same offset as over the dog, 6 - 0.4 = 5.6, so a miss cannot be blamed on the distance.
  wand.node().SetPosition({5.6f, 1, 0});
  wand.OnTouchDrag();
  EXPECT_FALSE(plain.kaixin);
}

TEST_F(PetToys, TheFuzzyBallStartsStillSwingsAtATapAndStopsWhereItIsAtTheNext) {
  Node& ball = AddBox("fuzzyBall", {0, 2}, {1, 1});
  CDC_MaoQiu& swing = ball.Add<CDC_MaoQiu>();
  swing.fuzzyBall = ball;
  swing.InitAll();
  StepSeconds(0.5);
  EXPECT_EQ(ball.LocalAngles().z, 0);

  swing.onClick();
  StepSeconds(0.25);
  const float swung = ball.LocalAngles().z;
  EXPECT_LT(swung, -5);
  swing.onClick();
  StepSeconds(0.5);
  // Compared exactly: the second click freezes the angle where it is instead of easing it back to
  // 0.
  EXPECT_EQ(ball.LocalAngles().z, swung);
  EXPECT_FALSE(swing.isOpen);

  // A new angle starts it again at once, towards the new reach.
  swing.SetSwingAngle(10);
  StepSeconds(0.5);
  // The reach is the negated angle, so 10 swings to -10, starting from wherever the click had left
  // it.
  EXPECT_NEAR(ball.LocalAngles().z, -10, 0.01f);
}

}  // namespace
}  // namespace tt
