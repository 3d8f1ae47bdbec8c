/*
 * Tries the kitchen's props one at a time on a play stage: the crab that serves plates, the
 * sandwich plates, the juice cups and their machine, the coffee spout, and the places for lids and
 * tools. Each test builds its vessels by hand, puts goods into them and steps the clock before it
 * looks at the result. Goods that need their real content are spawned by id, and the rest come
 * from the stage's helpers.
 */
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/monster_restaurant/crab_table.h"
#include "game/places/monster_restaurant/juice_machine.h"
#include "game/places/monster_restaurant/restaurant_props.h"
#include "game/places/monster_restaurant/sandwich_machine.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// The restaurant's own goods, as the content has them.
constexpr int kFirstPlate = 29085, kSecondPlate = 29086, kSushi = 29087, kJuiceGlass = 29093;
constexpr int kStackToast = 29096, kStackKelp = 29097, kSandTriangle = 29099;
// The first is a cup that the spout can fill, the second a cup that already holds a drink.
constexpr int kGlass = 4300, kOrangeJuice = 4304;

class Kitchen : public PlayStage {
 protected:
  // T has to be a component of the object that the id makes, because the lookup's result is
  // dereferenced at once. The frame stepped here lets the new object start up before a test uses
  // it.
  template <class T = Goods>
  T& Spawn(int id, Vec2 at) {
    T& made = *SpawnManager::CreateObject(id, place, Vec3(at, 0)).Get<T>();
    StepFrames(1);
    return made;
  }
  // Calls InVessel directly, without asking CanInVessel, so a test of what a vessel accepts has to
  // ask that itself. The 1.5 seconds give the goods time to arrive.
  void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods);
    StepSeconds(1.5f);
  }
};

TEST_F(Kitchen, TheCrabServesTheLowestEmptyPlaceFirstAndThenTheLowestEmptyPlate) {
  Qob_PangXieCanZhuoTool& crab = Node::Create("crab", place).Add<Qob_PangXieCanZhuoTool>();
  Vessel& high = AddVessel({0, 1}, Vec2(2), _MyTitleEnum::shelf);
  Vessel& lowLeft = AddVessel({-4, -1}, Vec2(2), _MyTitleEnum::shelf);
  Vessel& lowRight = AddVessel({4, -1}, Vec2(2), _MyTitleEnum::shelf);
  // The high place is listed first, so the choice of lowLeft shows that height decides and that
  // list order only breaks a tie.
  crab.vesselArr = {&high, &lowLeft, &lowRight};
  EXPECT_EQ(crab.GetOneEmptyVessel().get(), &lowLeft) << "the first of two equally low ones";
  EXPECT_FALSE(crab.GetOneEmptyDishVessel());

  // A place holding something that is no plate is neither empty nor a plate to top up.
  PutIn(lowLeft, SpawnTeddy({-4, 0}));
  EXPECT_EQ(crab.GetOneEmptyVessel().get(), &lowRight);
  EXPECT_FALSE(crab.GetOneEmptyDishVessel());

  // With the teddy in lowLeft, these two plates take the last empty places, so from here on the
  // crab can only top up a plate.
  Goods& highPlate = Spawn(kSecondPlate, {0, 2});
  Goods& lowPlate = Spawn(kFirstPlate, {4, 0});
  PutIn(high, highPlate);
  PutIn(lowRight, lowPlate);
  EXPECT_FALSE(crab.GetOneEmptyVessel());
  // This is the vessel on the plate itself, not the shelf under it, which is why it is looked for
  // inside lowPlate.
  const Ref<Vessel> lowTop = crab.GetOneEmptyDishVessel();
  ASSERT_TRUE(lowTop);
  EXPECT_TRUE(lowTop->node().IsInside(lowPlate.node()));

  // Sushi on the lower plate takes it out of the choice, although it is still the lowest, and the
  // higher plate is next.
  PutIn(*lowTop, Spawn(kSushi, {4, 1}));
  ASSERT_TRUE(crab.GetOneEmptyDishVessel());
  EXPECT_TRUE(crab.GetOneEmptyDishVessel()->node().IsInside(highPlate.node()));
  PutIn(*crab.GetOneEmptyDishVessel(), Spawn(kSushi, {0, 3}));
  EXPECT_FALSE(crab.GetOneEmptyDishVessel());
}

// A crab whose serving is over before its dish is down still waits for the dish, or a second tap would send another
// to the same place.
TEST_F(Kitchen, TheCrabTakesNoTapUntilItsDishIsDown) {
  Node& crabNode = AddBox("crab", {0, 3}, Vec2(1));
  MyCollButton& button = crabNode.Add<MyCollButton>();
  Qob_PangXieCanZhuoTool& crab = crabNode.Add<Qob_PangXieCanZhuoTool>();
  Vessel& left = AddVessel({-3, -1}, Vec2(2), _MyTitleEnum::shelf);
  Vessel& right = AddVessel({3, -1}, Vec2(2), _MyTitleEnum::shelf);
  crab.vesselArr = {&left, &right};
  crab.createPos = &crabNode;
  crab.theBtn = &button;
  // Called by hand, and only after the places, the spawn point and the button have been set.
  crab.OnCreate();
  StepFrames(1);

  // Three taps: the first serves left, which wins the tie by being listed first; the second comes
  // half a second later and has to be ignored; the third, after the button is free again, serves
  // right.
  button.onTouchClick();
  StepSeconds(0.5f);
  EXPECT_FALSE(button.canClick);
  button.onTouchClick();
  StepSeconds(1);
  EXPECT_TRUE(button.canClick);
  // Both counts matter: a second dish from the ignored tap could have gone to the same place or on
  // to the next one.
  EXPECT_EQ(left.childGoodss.size(), 1u);
  EXPECT_TRUE(right.childGoodss.empty()) << "the tap while it served made nothing";

  button.onTouchClick();
  StepSeconds(1.1f);
  EXPECT_EQ(left.childGoodss.size(), 1u);
  EXPECT_EQ(right.childGoodss.size(), 1u);
}

// The plate takes only the bottom sandwich. Every further one goes into the vessel on top of the
// sandwich below it, so the pile is a chain of nested nodes.
TEST_F(Kitchen, ASandwichPileGrowsOneSandwichAtATimeAndTakesNothingElse) {
  Qob_SandwichDuiDieVessel& plate = AddVessel<Qob_SandwichDuiDieVessel>({0, -2}, {2, 1});
  Goods& teddy = SpawnTeddy({3, 0});
  Qob_SandwichFood& first = Spawn<Qob_SandwichFood>(kStackToast, {0, 0});
  Qob_SandwichFood& second = Spawn<Qob_SandwichFood>(kStackKelp, {0, 2});
  EXPECT_FALSE(plate.CanInVessel(teddy));
  ASSERT_TRUE(plate.CanInVessel(first));
  PutIn(plate, first);
  EXPECT_FALSE(plate.CanInVessel(second)) << "a pile's place holds one";

  const Ref<Qob_SandwichDuiDieVessel> top = first.StackOnTop();
  ASSERT_TRUE(top);
  EXPECT_FALSE(top->CanInVessel(teddy));
  PutIn(*top, second);
  // The count is of the sandwiches above this one, without itself: one here, although the pile has
  // two.
  EXPECT_EQ(first.GetSandwichNum(), 1);
  EXPECT_TRUE(second.node().IsInside(plate.node()));
}

TEST_F(Kitchen, EachOrdinarySandwichLandsAtASpotOfItsOwnWithinThePlate) {
  // The children "up" and "down" mark the heights between which sandwiches land, 0.3 and 0.1, and
  // are in place before InitAll runs.
  Node& plateNode = AddBox("plate", {2, -2}, {2, 1});
  Node::Create("up", plateNode).SetLocalPosition({0, 0.3f, 0});
  Node::Create("down", plateNode).SetLocalPosition({0, 0.1f, 0});
  Qob_SandwichRightVessel& plate = plateNode.Add<Qob_SandwichRightVessel>();
  plate.InitAll();
  std::vector<Ref<Goods>> sandwiches;
  // The sandwiches go in one after another without waiting for the earlier ones to land; the
  // second stepped afterwards covers the last of them too.
  for (int i = 0; i < 12; ++i) {
    sandwiches.push_back(&Spawn(kSandTriangle, {0, 3}));
    plate.PutInVessel(*sandwiches.back());
  }
  StepSeconds(1);
  EXPECT_EQ(plate.childGoodss.size(), sandwiches.size()) << "the plate takes any number";
  float lowest = 1, highest = 0;
  for (const Ref<Goods>& sandwich : sandwiches) {
    const Vec3 spot = sandwich->node().LocalPosition();
    // Sideways the spots keep to the middle half of the plate, which is two units wide and so
    // reaches from -1 to 1.
    EXPECT_GE(spot.x, -0.5f);
    EXPECT_LE(spot.x, 0.5f);
    EXPECT_GE(spot.y, 0.1f);
    EXPECT_LE(spot.y, 0.3f);
    lowest = std::min(lowest, spot.x), highest = std::max(highest, spot.x);
  }
  EXPECT_GT(highest - lowest, 0.3f) << "spread about, not piled on one spot";
}

TEST_F(Kitchen, AJuiceCupsColourAndDecorationAreItsOwn) {
  Qob_MasterJuiceCup& red = Spawn<Qob_MasterJuiceCup>(kJuiceGlass, {0, 0});
  Qob_MasterJuiceCup& blue = Spawn<Qob_MasterJuiceCup>(kJuiceGlass, {2, 0});
  const Color redJuice{1, 0.2f, 0.4f, 1}, blueJuice{0.2f, 0.4f, 1, 1};
  red.InitJuiceFun(MasterZhuangShiType::type3, redJuice);
  blue.InitJuiceFun(MasterZhuangShiType::type1, blueJuice);
  // Red is checked after blue has been set up. Both cups come from the same id, so food data
  // shared between them would now show the blue juice here.
  EXPECT_EQ(red.foodInfo().color, redJuice);
  EXPECT_EQ(blue.foodInfo().color, blueJuice);
  EXPECT_EQ(red.juicePic->color, redJuice);
  // Only red, green and blue are halved; alpha stays 1.
  EXPECT_EQ(red.gaoGuangPic->color, (Color{0.5f, 0.1f, 0.2f, 1})) << "the highlight is the juice at half brightness";
  // The third decoration consists of two nodes, and both have to be on.
  EXPECT_TRUE(red.type3_1->ActiveSelf() && red.type3_2->ActiveSelf());
  EXPECT_FALSE(red.type1->ActiveSelf() || red.type2->ActiveSelf());
  EXPECT_TRUE(blue.type1->ActiveSelf());
  EXPECT_FALSE(blue.type3_1->ActiveSelf());
}

// Put away mid-stir, as a floor is when the other is played, the machine makes no cup and waits for food again.
TEST_F(Kitchen, AJuiceMachinePutAwayMidStirMakesNoCupAndTakesFoodAgain) {
  Node& machineNode = Node::Create("juiceMachine", place);
  Qob_ZhaZhiFoodVessel& pot = AddVessel<Qob_ZhaZhiFoodVessel>({0, 0}, Vec2(2));
  Node& outlet = Node::Create("outlet", machineNode);
  Qob_ZhaZhiMachine& machine = machineNode.Add<Qob_ZhaZhiMachine>();
  machine.foodVessel = &pot;
  machine.createPos = &outlet;
  machine.InitAll();
  // Any food's colour will do to give the machine something to stir; the colour joins the list
  // once the food has gone in.
  pot.InVessel(Spawn(kSushi, {0, 2}));
  StepSeconds(1);
  ASSERT_EQ(pot.colorList.size(), 1u);
  EXPECT_TRUE(machine.isOpen);

  // Starting the stir closes the pot to further food until the stir ends or is cut short.
  machine.CreateGuoZhiFun();
  EXPECT_FALSE(pot.canUseVessel);
  StepSeconds(2);
  // Off and on again with no frame between, so the reset checked below has to happen in the
  // switching itself and not in a later update.
  machineNode.SetActive(false);
  machineNode.SetActive(true);
  EXPECT_FALSE(machine.IsStirring());
  EXPECT_TRUE(pot.colorList.empty());
  EXPECT_TRUE(pot.canUseVessel);
  EXPECT_FALSE(machine.isOpen);
  // A whole stir's time from the restart: a stir that had lived on would have finished by now and
  // left a cup at the outlet.
  StepSeconds(Qob_ZhaZhiMachine::kStirSeconds);
  EXPECT_TRUE(outlet.Children().empty());
}

TEST_F(Kitchen, TheCoffeeSpoutFillsOnlyAnEmptyCup) {
  Qob_CoffeeVessel& spout = AddVessel<Qob_CoffeeVessel>({0, -2}, {2, 2});
  Cup& empty = Spawn<Cup>(kGlass, {0, 0});
  PutIn(spout, empty);
  EXPECT_EQ(empty.waterName, "#410707");
  EXPECT_FALSE(empty.isEmpty);

  // A spout of its own for the second cup, since the first spout still holds the coffee.
  Qob_CoffeeVessel& other = AddVessel<Qob_CoffeeVessel>({6, -2}, {2, 2});
  Cup& juice = Spawn<Cup>(kOrangeJuice, {6, 0});
  PutIn(other, juice);
  EXPECT_EQ(juice.waterName, "orange");
}

// A lid fits only where its theType equals the place's. A tool that starts below its rack travels
// in two legs, first to a point above the hook and then down onto it.
TEST_F(Kitchen, ALidPlaceTakesOnlyItsOwnTypeAndAToolFromBelowRisesOverItsHook) {
  Qob_GuoGaiVessel& lidPlace = AddVessel<Qob_GuoGaiVessel>({0, 0}, Vec2(2));
  lidPlace.theType = 2;
  Qob_GuoGaiToy& lid = AddGoods<Qob_GuoGaiToy>({0, 2});
  lid.theType = 1;
  EXPECT_FALSE(lidPlace.CanInVessel(lid));
  lid.theType = 2;
  EXPECT_TRUE(lidPlace.CanInVessel(lid));

  Qob_ChuJuVessel& rack = AddVessel<Qob_ChuJuVessel>({5, 2}, Vec2(2));
  Qob_ChuJuToy& ladle = AddGoods<Qob_ChuJuToy>({5, -3});
  EXPECT_FALSE(rack.CanInVessel(SpawnTeddy({7, 0})));
  // Not PutIn, whose 1.5 seconds would skip the halfway point. After 0.31 seconds the ladle is at
  // height 1 relative to the rack, and after another 0.31 at 0.
  rack.InVessel(ladle);
  StepSeconds(0.31f);
  EXPECT_NEAR(ladle.node().LocalPosition().y, 1, 0.05f) << "first a unit above its place";
  StepSeconds(0.31f);
  EXPECT_NEAR(ladle.node().LocalPosition().y, 0, 0.05f);
}

}  // namespace
}  // namespace tt
