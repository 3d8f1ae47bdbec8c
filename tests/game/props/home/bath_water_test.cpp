/*
 * Puts babies, grown-ups and boxes into baths and tanks and checks how deep they sink, how they
 * are drawn and which motions they are offered. A bather's offers are read from its own trigger
 * list, while the fixture records the matching events. Sinking is kept apart from the saved
 * position: the save event lifts the goods to their dry height, and the water lowers them again
 * after loading.
 */
#include "game/props/home/bath_water.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class HomeWater : public PlayStage {
 protected:
  static constexpr int kAdultId = 1116, kBabyId = 1052;
  static constexpr Vec2 kWaterCentre{0, -2};

  HomeWater() {
    // Stores the change in count and the kind of trigger for each event; the tests compare the
    // whole list, so an extra announcement fails as well as a missing one.
    EventManager::Register(EventID::onSeleInterTar, place.get(), [this](const Args& args) {
      const auto& choice = args.Get<InterEventArgs>(0);
      announced.emplace_back(choice.triggerCountModified,
                             choice.interTrigger ? choice.interTrigger->interType : InterType::none);
    });
  }

  template <class T>
  T& Spawn(int id, Vec2 position = {8, kGroundY}) {
    return *SpawnManager::CreateObject(id, place, Vec3(position, 0)).Get<T>();
  }
  template <class T = Furn_WaterVessel>
  T& Water(bool isOn, Ref<Node> furniture = {}) {
    Node& node = AddBox("water", kWaterCentre, {6, 2});
    if (furniture) node.SetParent(furniture);
    T& water = node.Add<T>();
    // Set before InitAll, so that the vessel is set up with its water already on or off.
    water.isActivate = isOn;
    water.InitAll();
    return water;
  }
  static void PutIn(Vessel& vessel, Goods& goods) {
    vessel.InVessel(goods, vessel.pos());
    // Gives the goods time to land and the water time to act before a test reads positions.
    StepSeconds(1);
  }
  static bool Lists(Actor& actor, IInteractionTrigger& trigger) {
    // Exactly one entry: being listed twice after coming back counts as a failure too.
    return std::ranges::count(actor.interTriggerList, Ref<IInteractionTrigger>(&trigger)) == 1;
  }

  std::vector<std::pair<int, InterType>> announced;
};

TEST_F(HomeWater, WithTheWaterOffABatherIsStillOfferedTheBathButNeitherSinksNorLooksWet) {
  auto& bath = Water(false);
  auto& adult = Spawn<Character>(kAdultId);
  PutIn(bath, adult);
  // Taken after landing. Two more seconds must not change it, since the water is off.
  const float landed = adult.localPos().y;
  StepSeconds(2);
  EXPECT_EQ(adult.localPos().y, landed);
  EXPECT_FALSE(adult.mpb);
  EXPECT_TRUE(Lists(adult, bath));
  EXPECT_EQ(announced, (std::vector<std::pair<int, InterType>>{{1, InterType::vessel_bathtub}}));

  adult.OutVessel(true);
  StepFrames(1);
  EXPECT_FALSE(Lists(adult, bath)) << "out of the bath, out of its list";
  PutIn(bath, adult);
  EXPECT_TRUE(Lists(adult, bath)) << "and back in it once";
}

TEST_F(HomeWater, ABathOffersABabyTheBabysBathThroughACompanion) {
  auto& bath = Water(true);
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  PutIn(bath, baby);
  // The bath keeps the grown-up's kind for itself; the baby's single trigger is another object
  // with the baby's kind.
  EXPECT_EQ(bath.interType, InterType::vessel_bathtub);
  ASSERT_EQ(baby.interTriggerList.size(), 1u);
  EXPECT_EQ(baby.interTriggerList[0]->interType, InterType::baby_bath);
  EXPECT_TRUE(baby.mpb) << "seen through the water";
}

TEST_F(HomeWater, EachGoodsSinksByItsOwnDepth) {
  auto& bath = Water(true);
  auto& tank = Water<MH_WaterVessel>(true);
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  Goods& box = AddGoods({-8, kGroundY});
  // Depth depends on vessel, goods and height, and does not grow in step with height: a box of 1
  // sinks 0.6 and one of 2 sinks 0.8. A baby of 1 sinks 0.8 in the bath but 0.4 in the tank.
  const struct {
    Furn_WaterVessel& water;
    Goods& goods;
    float height, depth;
  } cases[] = {
      {bath, box, 1, 0.6f},  {bath, box, 2, 0.8f},  {bath, baby, 1, 0.8f},  // a baby sits on the bottom of a bath
      {tank, baby, 1, 0.4f}, {tank, baby, 3, 0.8f}, {tank, box, 1, 0.6f},
  };
  for (const auto& [water, goods, height, depth] : cases) {
    // The case holds references, so this resizes the real goods, and the height stays until the
    // next case changes it.
    goods.size.y = height;
    EXPECT_NEAR(water.DipInWaterDeep(goods), depth, 1e-5f) << goods.node().Name() << " " << height << " high";
  }
  // A child named "waterPos" overrides the depth worked out from the size. The box is 1 high after
  // the last case and would sink 0.6, but the line at 0.3 wins.
  Node& line = Node::Create("waterPos", box.node());
  line.SetLocalPosition({0, 0.3f, 0});
  EXPECT_NEAR(bath.DipInWaterDeep(box), 0.3f, 1e-5f);
}

TEST_F(HomeWater, TheTankItselfIsEveryBathersTriggerAndTakesTheKindOfTheLastToComeOrGo) {
  auto& tank = Water<MH_WaterVessel>(false);
  auto& baby = Spawn<Ho_Baby>(kBabyId);
  auto& adult = Spawn<Character>(kAdultId, {-8, kGroundY});
  PutIn(tank, baby);
  // Unlike the bath, the tank puts itself in the baby's list, so its one interType changes with
  // whoever comes.
  EXPECT_TRUE(Lists(baby, tank));
  EXPECT_EQ(tank.interType, InterType::baby_bath);
  PutIn(tank, adult);
  EXPECT_TRUE(Lists(adult, tank));
  EXPECT_EQ(tank.interType, InterType::vessel_bathtub);
  EXPECT_EQ(announced,
            (std::vector<std::pair<int, InterType>>{{1, InterType::baby_bath}, {1, InterType::vessel_bathtub}}));

  // Drawn only inside the tank while in it, even with the water off, and whole again out of it.
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::VisibleInsideMask);
  adult.OutVessel(true);
  StepFrames(1);
  EXPECT_EQ(adult.skAnim->maskInteraction, MaskInteraction::None);
  EXPECT_FALSE(Lists(adult, tank));
}

TEST_F(HomeWater, SavedAndRebuiltAgainAndAgainWhatFloatsNeverSinksLower) {
  // In a piece of furniture, which a finger may move, and which the water follows one frame after each build.
  Node& cabinet = AddBox("cabinet", {0, 0}, {8, 4});
  cabinet.Add<Toys>();
  auto& tank = Water<MH_WaterVessel>(true, cabinet);
  Goods& box = AddGoods({-8, kGroundY});
  PutIn(tank, box);
  // The event brings the box up to its dry height at once, without a frame passing. That height is
  // what a save would record.
  EventManager::Send(EventID::SaveRoomData_BeforeB);
  const float dry = box.localPos().y;

  // If a save kept even part of the sinking, each visit would start lower than the last. Five
  // rounds let such a drift add up.
  for (int visit = 0; visit < 5; ++visit) {
    // Built again from its record, as a place is: listed where it was saved, and then the place is done.
    std::erase(tank.childGoodss, Ref<Goods>(box));
    ASSERT_TRUE(tank.InitInVessel(box));
    StepFrames(2);
    // The box sinks again after this event; the save event at the end of the round must bring it
    // back to the same dry height.
    EventManager::Send(EventID::Init_Done);
    StepSeconds(0.5f);
    EXPECT_LT(box.localPos().y, dry) << "it floats, sunk";
    EventManager::Send(EventID::SaveRoomData_BeforeB);
    EXPECT_NEAR(box.localPos().y, dry, 1e-5f) << "visit " << visit;
  }
}

TEST_F(HomeWater, TurningTheWaterOnSinksWhatIsInAndTurningItOffLiftsItDry) {
  auto& bath = Water(false);
  Goods& box = AddGoods({-8, kGroundY});
  PutIn(bath, box);
  const float dry = box.localPos().y;
  // Switching the water acts on goods already inside: the box goes down by more than 0.5 and gets
  // its wet look, and switching off undoes both.
  bath.ActivateWaterPoolFun();
  StepSeconds(0.5f);
  EXPECT_LT(box.localPos().y, dry - 0.5f);
  EXPECT_TRUE(box.mpb);
  bath.ForbiddenWaterPoolFun();
  StepSeconds(0.5f);
  EXPECT_NEAR(box.localPos().y, dry, 1e-5f);
  EXPECT_FALSE(box.mpb);
}

}  // namespace
}  // namespace tt
