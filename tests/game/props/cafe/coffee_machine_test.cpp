/*
 * Runs the cafe's coffee machine through its parts: the bag fills the hopper with beans, the spout
 * pours while there are beans, and a cup in the cup place is filled at the cost of one bean. The
 * parts know each other through fields that the fixture wires up before it initialises the cup
 * place and the spout. Beans are child nodes of the hopper, active while unused, so counting
 * active children tells how many are left. Most tests fill the hopper with OpenAllChild, and only
 * the last one pours from the bag.
 */
#include "game/props/cafe/coffee_machine.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kCafeCup = 28302;
constexpr int kBeans = 3;

/// The machine as the counter stands it: a hopper of three beans, all used up, the cup place, the spout with its
/// stream area over the cup place, and the bag of beans beside it.
class CoffeeMachine : public PlayStage {
 protected:
  CoffeeMachine()
      : hopper(MakeHopper()),
        cupPlace(AddBox(std::string(XCoffeePoolBtn::kCupPlaceName), {0, kGroundY}, {1, 1}, {0, 0.5f})
                     .Add<CoffeeCupVessel>()),
        spout(AddBox(std::string(XCoffeePoolBtn::kPoolName), {0, 0}, {1, 0.6f}).Add<XCoffeePoolBtn>()),
        bag(MakeBag()) {
    // The hopper and the cup place point at each other, so they are joined here, once both exist.
    hopper.coffeeCupVessel = cupPlace;
    cupPlace.cocoVessel = hopper;
    cupPlace.Mytitle = _MyTitleEnum::cup;
    cupPlace.maxCount = 1;
    cupPlace.InitAll();
    // The stream area must be there before the spout's InitAll, and it is not passed in through
    // any field.
    Node& stream = Node::Create("WaterColl", spout.node());
    stream.SetLocalPosition({0, -2, 0});
    stream.Add<BoxCollider>().size = {0.6f, 2.4f};
    spout.CocoVesselComp = hopper;
    spout.coffeeCupVessel = cupPlace;
    spout.InitAll();
    StepFrames(1);
  }

  CocoVessel& MakeHopper() {
    Node& node = AddBox("CocoVessel", {0, 3}, {1.5f, 1.5f});
    // Inactive beans count as used up, so the hopper starts empty.
    for (int bean = 0; bean < kBeans; ++bean) Node::Create("bean", node).SetActive(false);
    return node.Add<CocoVessel>();
  }
  CocoBag& MakeBag() {
    Node& node = AddBox("beanBag", {4, kGroundY}, {1, 1}, {0, 0.5f});
    Node::Create("bag", node);
    Node::Create("whitePoint", node);
    node.Add<SortingGroup>();
    CocoBag& made = node.Add<CocoBag>();
    made.InitAll();
    made.InitCycle();
    made.Init_DoneData();
    return made;
  }
  Cup& NewCup(float x) {
    Cup& cup = *SpawnManager::CreateObject(kCafeCup, place, Vec3(x, kGroundY, 0)).Get<Cup>();
    StepFrames(1);
    return cup;
  }
  int BeansLeft() const { return static_cast<int>(hopper.GetAllFlagChild(true).size()); }
  void TapSpout() {
    Press({0, 0});
    Release();
  }

  CocoVessel& hopper;
  CoffeeCupVessel& cupPlace;
  XCoffeePoolBtn& spout;
  CocoBag& bag;
};

TEST_F(CoffeeMachine, AnEmptyCupWaitsForBeansAndThenFillsOnceUsingOneBean) {
  Cup& cup = NewCup(-3);
  cupPlace.InVessel(cup);
  StepSeconds(1.5);
  EXPECT_FALSE(spout.waterOpen);
  EXPECT_FALSE(spout.isOpen);
  EXPECT_TRUE(cup.isEmpty);

  hopper.OpenAllChild();
  EXPECT_EQ(BeansLeft(), kBeans);
  // The cup has been waiting, so the arrival of beans starts the stream with no tap.
  EXPECT_TRUE(spout.waterOpen);
  StepSeconds(0.6);
  EXPECT_EQ(cup.waterName, "Water");
  StepSeconds(0.6);
  EXPECT_EQ(BeansLeft(), kBeans - 1);
  // The bean spent is the hopper's first child.
  EXPECT_TRUE(hopper.GetAllFlagChild(false).front() == hopper.node().Children().front());

  // The full cup stays under the stream, which goes on looking, and is not filled again.
  StepSeconds(3);
  EXPECT_TRUE(spout.waterOpen);
  EXPECT_EQ(BeansLeft(), kBeans - 1);
}

TEST_F(CoffeeMachine, ACupPutInWhileItPoursSwitchesItOffAndTheNextOneStartsItAgain) {
  hopper.OpenAllChild();
  ASSERT_TRUE(spout.waterOpen);
  Cup& cup = NewCup(-3);
  cupPlace.InVessel(cup);
  // With no cup in place the beans had already started the stream, and putting a cup in turns it
  // off. Taking the cup out and putting it in again turns it back on.
  EXPECT_FALSE(spout.waterOpen);
  // Longer than the 1.2 s in which a cup fills, so the cup is empty because nothing poured and not
  // for want of time.
  StepSeconds(2);
  EXPECT_TRUE(cup.isEmpty);

  cupPlace.OutVessel(cup);
  cupPlace.InVessel(cup);
  EXPECT_TRUE(spout.waterOpen);
  StepSeconds(1.2);
  EXPECT_FALSE(cup.isEmpty);
}

TEST_F(CoffeeMachine, TheSpoutStopsTheStreamAndIsThenDeafUntilACupGoesIn) {
  hopper.OpenAllChild();
  Cup& cup = NewCup(-3);
  cupPlace.InVessel(cup);
  // The first time in switched the running stream off, so the cup goes in twice to have it pouring
  // before the tap.
  cupPlace.OutVessel(cup);
  cupPlace.InVessel(cup);
  ASSERT_TRUE(spout.waterOpen);
  TapSpout();
  EXPECT_FALSE(spout.waterOpen);
  EXPECT_FALSE(spout.isOpen);
  // If the spout still listened, this tap would start the stream again and the cup would fill
  // within the 2 s.
  TapSpout();
  StepSeconds(2);
  EXPECT_FALSE(spout.waterOpen);
  EXPECT_TRUE(cup.isEmpty);
}

TEST_F(CoffeeMachine, TheBagBouncesOnceHoweverOftenBeansAreWantedAndSettlesWhenTheyCome) {
  Cup& cup = NewCup(-3);
  // Each time the cup goes in, the machine has no beans, so they are asked for twice.
  for (int time = 0; time < 2; ++time) {
    cupPlace.InVessel(cup);
    cupPlace.OutVessel(cup);
  }
  ASSERT_TRUE(bag.effectPoint->ActiveSelf());
  float lowest = 1;
  // The deepest squeeze lasts only a moment, so the scale is sampled on every frame.
  for (int frame = 0; frame < 240; ++frame) {
    StepFrames(1);
    lowest = std::min(lowest, bag.node().LocalScale().x);
  }
  // One bounce squeezes to 0.9; two overlapping ones would fight over the scale, never quite reaching it.
  EXPECT_NEAR(lowest, 0.9f, 0.01f);

  hopper.OpenAllChild();
  EXPECT_FALSE(bag.effectPoint->ActiveSelf());
  StepSeconds(0.25);
  EXPECT_EQ(bag.node().LocalScale(), Vec3(1));
  // Looks again much later, to show that no further bounce was still waiting to start.
  StepSeconds(3.5);
  EXPECT_EQ(bag.node().LocalScale(), Vec3(1));
}

TEST_F(CoffeeMachine, ABagOverAHopperThatStillHasBeansPoursNothing) {
  hopper.OpenAllChild();
  hopper.RandCloseChild();
  ASSERT_EQ(BeansLeft(), kBeans - 1);
  bag.node().SetPosition({0, 3, 0});
  // The bag is moved over the hopper and readied by hand, so OnTouchDrag can be called without a
  // real drag.
  bag.canAdd = true;
  bag.OnTouchDrag();
  EXPECT_EQ(BeansLeft(), kBeans - 1);
  // A refused pour leaves the bag ready, while a successful one uses that up.
  EXPECT_TRUE(bag.canAdd);

  // Two beans are left, so the third call finds the hopper already empty.
  for (int bean = 0; bean < kBeans; ++bean) hopper.RandCloseChild();
  bag.OnTouchDrag();
  EXPECT_EQ(BeansLeft(), kBeans);
  EXPECT_FALSE(bag.canAdd);
}

}  // namespace
}  // namespace tt
