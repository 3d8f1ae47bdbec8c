/*
 * Runs the fish bus place as a whole game and works its machines, lights, vessels, road scenery
 * and saved state through their own methods. Most checks depend on time: a call is made, a set
 * number of seconds or frames is stepped, and the state is read, often with a second call in
 * between that must change nothing. The fixture looks things up in the active room by path or
 * name, so each test starts from the place as it was loaded.
 */
#include <algorithm>

#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/places/fish_bus/fish_bus.h"
#include "game/places/fish_bus/fish_bus_buttons.h"
#include "game/places/fish_bus/fish_bus_vessels.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/moving_vessel.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class FishBusTest : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("FishBus")); }

  static Node& Place() { return *MyGlobal::activeRoom_Tf(); }
  // The path is relative to the active room's root and the result is dereferenced at once, so it
  // has to exist.
  static Node& At(std::string_view path) { return *Place().Find(path); }
  static Room_FishBus& Root() { return *RoomBase::GetInstance<Room_FishBus>(); }
  // The upper bound is left out of the range: (603, 604) counts food with id 603 alone.
  static int CountFood(int low, int high) {
    return static_cast<int>(std::ranges::count_if(Place().GetAllBelow<Food>(Search::All), [=](const Ref<Food>& food) {
      const int id = food->saveEntity().id().baseId;
      return id >= low && id < high;
    }));
  }
  static Character& Townsperson(std::string_view name) { return Place().FindDeep(name)->Require<Character>(); }
};

// The snack machine's calls come at 0, 0.3 and 1.3 s: the second adds nothing and the third adds
// one, which gives counts of 1 and then 2.
TEST_F(FishBusTest, TheMachinesHandOutWhatTheyShowAndTheSnackMachineOneATap) {
  auto& machine = At("Mermaid/SnackMachine").Require<FishBus_createobj>();
  machine.CreateFunc();
  StepSeconds(0.3f);
  machine.CreateFunc();  // too soon: the same press
  StepSeconds(1);
  EXPECT_EQ(CountFood(machine.minIndex, machine.maxIndex), 1);
  machine.CreateFunc();
  StepSeconds(1);
  EXPECT_EQ(CountFood(machine.minIndex, machine.maxIndex), 2);
  // Thrown away, a treat from the machine does not come back.
  for (const Ref<Food>& food : Place().GetAllBelow<Food>(Search::All)) EXPECT_FALSE(food->canRebuild);

  // The oven bakes at every call, with no wait.
  constexpr int kPizza = 603;
  auto& oven = At("Human/Oven").Require<FishBus_kaoxiang>();
  // The oven hangs below Human, so that branch is switched on before anything is baked.
  Place().Find("Human")->SetActive(true);
  oven.CreateGameObj(kPizza);
  oven.CreateGameObj(kPizza);
  StepFrames(2);
  EXPECT_EQ(CountFood(kPizza, kPizza + 1), 2);
}

TEST_F(FishBusTest, EachLightBlinksOnceAtATimeAndTheLanternsEndBothLit) {
  Place().Find("Driving")->SetActive(true);
  auto& lights = At("Driving/SignalPost").Require<FishBus_bootclick>();
  Slot& red = lights.sk->GetSlot("lampRed");
  lights.ClickLight("lampRed");
  EXPECT_EQ(red.color.a, 0);
  // The checks fall 0.5, 0.95 and 1.45 s after the first click. Had the click at 0.5 s started the
  // blink anew, the last check would come 0.95 s into it, where the lamp is dark.
  StepSeconds(0.5f);
  EXPECT_EQ(red.color.a, 1);
  lights.ClickLight("lampRed");  // still blinking: no new start
  StepSeconds(0.45f);
  EXPECT_EQ(red.color.a, 0) << "the first blink's third step";
  StepSeconds(0.5f);
  EXPECT_EQ(red.color.a, 1);
  EXPECT_FALSE(lights.kvState["lampRed"]);
  lights.ClickLight("nope");
  EXPECT_TRUE(lights.kvState["nope"]) << "a missing slot is not looked for again";

  auto& lanterns = At("Mermaid/Lanterns").Require<FishBus_bootclick>();
  // The second call comes at 0.3 s and the last checks at 1.5 s. Lanterns taking turns leave one
  // dark, so both are checked after playing has gone false.
  lanterns.Click2Light();
  StepSeconds(0.3f);
  EXPECT_FALSE(lanterns.obj1->ActiveSelf());
  EXPECT_TRUE(lanterns.obj2->ActiveSelf());
  lanterns.Click2Light();  // while they take turns
  StepSeconds(1.2f);
  EXPECT_FALSE(lanterns.playing);
  EXPECT_TRUE(lanterns.obj1->ActiveSelf());
  EXPECT_TRUE(lanterns.obj2->ActiveSelf());
}

TEST_F(FishBusTest, TheBoothShowsItsClerkOnlyThroughItsWindowAndTheGateTurnsWhoeverStepsIn) {
  Character& clerk = Townsperson("npc_c10");
  // The masks are read afresh at each call because entering and leaving a vessel changes them. The
  // check that the list is not empty keeps the loops below from passing without having compared
  // anything.
  const auto masks = [&clerk] {
    std::vector<MaskInteraction> found;
    for (const Ref<Skeleton>& skeleton : clerk.node().Find("base")->GetAllBelow<Skeleton>(Search::All))
      found.push_back(skeleton->maskInteraction);
    return found;
  };
  ASSERT_FALSE(masks().empty());
  for (const MaskInteraction mask : masks()) EXPECT_EQ(mask, MaskInteraction::VisibleInsideMask);

  auto& lane = At("Mermaid/Gate/lane").Require<Qob_ZhaJiVessel>();
  clerk.OutVessel(true);
  for (const MaskInteraction mask : masks()) EXPECT_EQ(mask, MaskInteraction::None);
  // She is turned the other way first, so that facing 1 afterwards can only come from the lane.
  clerk.SwitchToward(-1);
  lane.InVessel(clerk);
  StepFrames(2);
  EXPECT_EQ(clerk.GetNowToward(), 1);
  // Exactly one entry is wanted: a second would outlast a removal that takes out just one when she
  // leaves.
  EXPECT_EQ(std::ranges::count(clerk.interTriggerList, Ref<IInteractionTrigger>(&lane)), 1);
  clerk.OutVessel(true);
  EXPECT_EQ(std::ranges::count(clerk.interTriggerList, Ref<IInteractionTrigger>(&lane)), 0);
}

TEST_F(FishBusTest, AVesselThatHoldsHandsGivesThemBackWhenSheLeaves) {
  Character& rider = Townsperson("npc_c13");
  Node& spot = Node::Create("rail", &Place());
  spot.SetPosition(Vec3(2, -3.4f, 0));
  auto& rail = spot.Add<FishBus_Vessel_CloseHand>();
  rail.Mytitle = _MyTitleEnum::justCharacter;
  rail.InitAll();
  const auto handsUsable = [&rider] {
    int usable = 0;
    for (const Ref<Vessel>& vessel : rider.childVessel) {
      // Two usable hands give 2 and two locked ones -2. One of each gives 0, so a vessel that
      // locks or frees a single hand is caught.
      if (vessel && vessel->Mytitle == _MyTitleEnum::characters_hand) usable += vessel->canUseVessel ? 1 : -1;
    }
    return usable;
  };
  ASSERT_EQ(handsUsable(), 2);
  rider.OutVessel(true);
  rail.InVessel(rider);
  StepFrames(2);
  EXPECT_EQ(handsUsable(), -2);
  rider.OutVessel(true);
  EXPECT_EQ(handsUsable(), 2);
}

// The humans' day and night change only with a ride from their side: the mermaids' scenery leaves them be. A road
// rebuilt in the middle of the splash shows it no more.
TEST_F(FishBusTest, TheRoadShowsTheSideLeftAndTheHumansDayOrNightOnlyWhenComingFromThem) {
  auto& road = At("Driving").Require<FishBus_drivingroom>();
  ASSERT_TRUE(road.obj_day && road.obj_night && road.obj_mermaidFront && road.obj_humanFront && road.sk_langhua);
  // The splash is switched on by hand, so that finding it off later is the work of InitLoadedData.
  road.sk_langhua->node().SetActive(true);
  Root().data_lastRoom = FishBusSide::Human;
  SaveManager::DataInfo_Room().isDay = false;
  road.InitLoadedData(Root());
  EXPECT_TRUE(road.obj_human->ActiveSelf() && road.obj_humanFront->ActiveSelf());
  EXPECT_FALSE(road.obj_mermaid->ActiveSelf() || road.obj_mermaidFront->ActiveSelf());
  EXPECT_TRUE(road.obj_night->ActiveSelf());
  EXPECT_FALSE(road.obj_day->ActiveSelf());
  EXPECT_FALSE(road.sk_langhua->node().ActiveSelf());

  Root().data_lastRoom = FishBusSide::Mermaid;
  // isDay now contradicts the night scenery still showing from the first build. If it were read on
  // a ride from the mermaids, obj_day would come on.
  SaveManager::DataInfo_Room().isDay = true;
  road.InitLoadedData(Root());
  EXPECT_TRUE(road.obj_mermaid->ActiveSelf() && road.obj_mermaidFront->ActiveSelf());
  EXPECT_FALSE(road.obj_human->ActiveSelf() || road.obj_humanFront->ActiveSelf());
  EXPECT_TRUE(road.obj_night->ActiveSelf()) << "left as the last ride from the humans' side had it";
  EXPECT_FALSE(road.obj_day->ActiveSelf());
}

TEST_F(FishBusTest, RidersThatAnOlderGameLeftWaitingAreLetOutOnce) {
  Goods& teddy = *SpawnManager::CreateObject(4101, &Place()).Get<Goods>();
  ModuleManager::Get<MovingVesselModule>().Add("outMakeMer", {&teddy});
  Room_FishBusSaveData record;
  // Saving first gives a complete record, in which only the version is changed before it is loaded
  // back. Version 0 makes DoneLoading let the riders out, and the 1 saved at the end keeps that
  // from happening again.
  Root().SaveTo(record);
  EXPECT_EQ(record.fishBusVer, 1) << "a new place has nothing waiting";
  record.fishBusVer = 0;
  Root().LoadFrom(record);

  Root().DoneLoading({});
  StepFrames(1);
  const auto inView = [&teddy] {
    // The same reach serves both axes, a square round the camera: a half height of 5 units would
    // give 7 each way.
    const float reach = SceneProperty::HalfScreenHeight_World() * 1.4f;
    return std::abs(teddy.node().Position().x - SceneProperty::camPos().x) < reach &&
           std::abs(teddy.node().Position().y - SceneProperty::camPos().y) < reach;
  };
  EXPECT_FALSE(inView()) << "parked with the travellers until three frames have passed";
  // With the one frame already stepped this makes five, past the three that the release waits for.
  StepFrames(4);
  EXPECT_TRUE(teddy.node().ActiveInHierarchy());
  EXPECT_TRUE(inView());
  Root().SaveTo(record);
  EXPECT_EQ(record.fishBusVer, 1);
}

}  // namespace
}  // namespace tt
