/*
 * Follows entities from creation through parking in the pool, reuse and deletion, in the tiny town
 * that ToyTownTest builds. Probes note the calls they receive in a story, so a test can compare
 * the whole order of steps, besides instance numbers, node paths and save records. MyDestory is
 * used in two forms: with a bool, false parks the entity and true deletes it; with a float, it is
 * parked after that many seconds. Delays and sweeps run as the tests step frames or seconds.
 */
#include <gmock/gmock.h>

#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/toy_town.h"

namespace tt {
namespace {

using testing::ElementsAre;

class SpawnTest : public ToyTownTest {
 protected:
  void SetUp() override {
    ToyTownTest::SetUp();
    // The numbers expected below depend on this place: its root is 3001 and new entities count
    // from 3201.
    Enter(RoomNameType::SelectRoom);
  }
  // The default parent is evaluated at each call, so it is the root of the place that is current
  // then. An empty Ref spawns without a parent.
  static Ref<Probe> Spawn(int baseId, Ref<Node> parent = Root()) {
    return SpawnManager::CreateObject(baseId, parent).Get<Probe>();
  }
  static int NumberOf(Ref<Probe> probe) { return probe->saveEntity().id().insId; }
};

TEST_F(SpawnTest, AnEntityLivesItsStepsInOrderAndIsReusedFromThePool) {
  for (const EventID id : {EventID::OnCreatObj, EventID::OnCollectObj}) {
    // The id is captured by value because the handler outlives the loop variable.
    EventManager::Register(
        id, &Root(), [id](const Args& args) { args.Get<GoData>(0).Get<Probe>()->story->push_back(EnumName(id)); });
  }
  const Ref<Probe> apple = Spawn(kApple);
  // The shared story is copied here since the probe itself is gone by the time it is compared.
  const auto story = apple->story;
  SpawnManager::MyDestory(apple, false);
  EXPECT_EQ(NumberOf(apple), -1);
  EXPECT_FALSE(apple->node().ActiveInHierarchy());

  EXPECT_EQ(SpawnManager::CreateObject(kApple, Root().Child("Shelf"), Vec3(4, 4, 0)).Get<Probe>(), apple);
  // Shelf stands at (3, 1), so the world position (4, 4) is (1, 3) in its space.
  EXPECT_EQ(apple->endlocalPos, Vec3(1, 3, 0)) << "a save must see where it stands now, not where it lay in the pool";
  SpawnManager::MyDestory(apple, true);
  StepFrames(1);
  EXPECT_FALSE(apple);
  // InitAll comes once for the object, while the steps from OnCreatObj to OnCollect repeat with
  // each use. OnDele follows only the second MyDestory, which deletes.
  EXPECT_THAT(*story, ElementsAre("InitAll", "OnCreatObj", "InitCycle", "DoneData", "OnCollectObj", "OnCollect",
                                  "OnCreatObj", "InitCycle", "DoneData", "OnCollectObj", "OnCollect", "OnDele"));
}

TEST_F(SpawnTest, ATemporaryReusedFromThePoolIsSavedAgain) {
  const Ref<Probe> apple = SpawnManager::CreateObject_Temp(kApple, Root()).Get<Probe>();
  EXPECT_FALSE(SpawnManager::GetRoomData().room.contains(kApple));
  SpawnManager::MyDestory(apple, false);
  // Getting the same object back proves that the temporary mark, not a new object, is what had to
  // be cleared.
  ASSERT_EQ(Spawn(kApple), apple);
  EXPECT_TRUE(SpawnManager::GetRoomData().room.contains(kApple));
}

TEST_F(SpawnTest, NumbersFillGapsAndTheOldestMakesRoomWhenTheyRunOut) {
  std::vector<Ref<Probe>> apples;
  // The numbers 3201 to 3994 are 794 in all, so this loop uses up the whole range.
  for (int i = 0; i < 794; ++i) apples.push_back(Spawn(kApple));
  EXPECT_EQ(NumberOf(apples.front()), 3201);
  EXPECT_EQ(NumberOf(apples.back()), 3994);
  SpawnManager::MyDestory(apples[1], true);
  EXPECT_EQ(NumberOf(Spawn(kApple)), 3202);

  // Entering the same place again saves and rebuilds it, so the entities are looked up anew by id
  // afterwards.
  Enter(RoomNameType::SelectRoom);
  EXPECT_EQ(Count(kApple), 794u) << "rebuilding a full place must not make room";
  const Ref<Probe> oldest = Live({kApple, 3201});
  // With no number free, the oldest entity is recycled: the same object returns under the same
  // number, and the count stays at 794.
  EXPECT_EQ(Spawn(kApple), oldest);
  EXPECT_EQ(NumberOf(oldest), 3201);
  EXPECT_EQ(Count(kApple), 794u);
}

TEST_F(SpawnTest, NestedEntitiesAreParkedApartAndEachComponentIsDeletedOnce) {
  const Ref<Probe> tray = Spawn(kTray), apple = Spawn(kApple, tray->node().Child("Plate"));
  SpawnManager::MyDestory(tray, false);
  // The apple lay on the tray's plate, yet it is parked beside the tray, so that either can be
  // reused without the other.
  EXPECT_EQ(tray->node().Path(), "[unusedCachePar]/tray");
  EXPECT_EQ(apple->node().Path(), "[unusedCachePar]/apple");

  const Ref<Probe> outer = Spawn(kApple), inner = Spawn(kTray, outer->node());
  const auto plate = inner->node().Child("Plate").Get<Probe>()->story;
  SpawnManager::MyDestory(outer, true);
  // The plate's probe is a component inside the tray, not the entity's own, so it gets no cycle
  // steps. It hears of the deletion once, although it lies below two entities.
  EXPECT_THAT(*plate, ElementsAre("InitAll", "OnDele"));
  EXPECT_EQ(Count(kTray), 0u);
}

TEST_F(SpawnTest, TheSweepEmptiesThePoolAndTheLastInstanceReleasesItsTemplate) {
  const Ref<Probe> first = Spawn(kApple), second = Spawn(kApple);
  // Called while both apples are live, so it has nothing of theirs to remove; the parked one must
  // fall to a later sweep.
  SpawnManager::CleanPool();
  SpawnManager::MyDestory(first, true);
  SpawnManager::MyDestory(second, false);
  StepSeconds(29);
  EXPECT_TRUE(second && SpawnManager::IsLoaded(kApple));
  StepSeconds(1.1);
  // By now 30.1 seconds have passed. The last apple has gone, and the template with it.
  EXPECT_FALSE(second || SpawnManager::IsLoaded(kApple));
}

TEST_F(SpawnTest, DelayedParkingSparesAnEntityThatHasBeenReusedMeanwhile) {
  const Ref<Probe> apple = Spawn(kApple), tray = Spawn(kTray);
  SpawnManager::MyDestory(apple, 2.5f);
  SpawnManager::MyDestory(tray, 2.5f);
  // The tray is parked at once and reused while its first delay still runs. At 2.6 seconds that
  // delay has expired, and it must not park the tray in its new life.
  SpawnManager::MyDestory(tray, false);
  ASSERT_EQ(Spawn(kTray), tray);
  StepSeconds(2.4);
  EXPECT_TRUE(apple->IsLive());
  StepSeconds(0.2);
  EXPECT_FALSE(apple->IsLive());
  EXPECT_TRUE(tray->IsLive());
}

TEST_F(SpawnTest, MistakesAreLoggedAndChangeNothing) {
  const ExpectedError noRow("没这个键4400"), noTemplate("Asset for missing.prefab failed to load."),
      notLive("对象池里没这个baseId：4001");
  // No row exists for 4400, whereas kBroken has a row whose prefab was not written, so the two
  // calls fail at different steps.
  EXPECT_FALSE(SpawnManager::CreateObject(4400));
  EXPECT_FALSE(SpawnManager::CreateObject(kBroken));
  const Ref<Probe> apple = Spawn(kApple);
  SpawnManager::MyDestory(apple, false);
  SpawnManager::MyDestory(apple, false);
  // Had the second parking put the apple into the pool again, both spawns would return the same
  // object.
  EXPECT_NE(Spawn(kApple), Spawn(kApple)) << "it was parked twice";
  // The plain prefab lists no components, and the spawned object has a BasicEntity all the same.
  EXPECT_TRUE(SpawnManager::CreateObject(kPlain).Get<BasicEntity>());
}

TEST_F(SpawnTest, TheDrawerOutranksThePlaceAndAllElseTravels) {
  // The drawer hangs below the root, so an apple in it matches both rules and shows which one
  // wins.
  ActivePlace::Get().drawer = Node::Create("Drawer", Root());
  EXPECT_EQ(Spawn(kApple, ActivePlace::Get().drawer)->saveEntity().GetSavePathType(), SavePathType::renBan);
  EXPECT_EQ(Spawn(kApple)->saveEntity().GetSavePathType(), SavePathType::defRoom);
  EXPECT_EQ(Spawn(kApple, {})->saveEntity().GetSavePathType(), SavePathType::common);
}

TEST_F(SpawnTest, ANestGetsNewNumbersAndKeepsItsContentsFromALiveNamesake) {
  Enter(ByName<RoomNameType>("CatHouse"));  // its own tray has the number that the nest's records use
  const std::vector<GoData> nest = SpawnManager::CreateNestObject(kTray, Root(), Vec3(5, 0, 0));
  ASSERT_EQ(nest.size(), 2u);
  const Ref<Probe> tray = nest[0].Get<Probe>(), apple = nest[1].Get<Probe>();
  // The nest's records call the tray 5001, which the cat house's own tray already has. The new
  // tray becomes 5201, and the apple's owner path must follow it there.
  EXPECT_EQ(SaveCtrl::GetHierarchyPath(apple->saveEntity()), "4002-5201?Plate/apple");
  EXPECT_EQ(NumberOf(apple), 5201);
  EXPECT_EQ(tray->endlocalPos, Vec3(5, 0, 0));
  EXPECT_THAT(*tray->story, ElementsAre("InitAll", "InitCycle", "DoneData"));
  EXPECT_THAT(*apple->story, ElementsAre("InitAll", "InitCycle", "Load", "InitInVessel", "DoneData"));
  // No nest is recorded for apples, so the result holds the apple alone.
  EXPECT_EQ(SpawnManager::CreateNestObject(kApple, Root()).size(), 1u);
}

TEST_F(SpawnTest, OwnerPathsAreWrittenAndFollowed) {
  Node& shelf = Root().Child("Shelf");
  const Ref<Probe> tray = Spawn(kTray, shelf), apple = Spawn(kApple, shelf);
  Node& plate = tray->node().Child("Plate");
  apple->vessel = plate;
  // The entity's path names the shelf that it hangs on, while the node's path names the vessel
  // that the probe reports.
  EXPECT_EQ(SaveCtrl::GetHierarchyPath(apple->saveEntity()), "11000-3001?Shelf/apple");
  EXPECT_EQ(SaveCtrl::GetHierarchyPath(apple->node()), "4002-3201?Plate/apple");

  Node& panel = Node::Create("Panel", Node::Create("Canvas"));
  Node::Create("Twin"), Node::Create("Twin");
  const struct {
    const char* path;
    Ref<Node> node, parent;
  } cases[] = {
      {"4002-3201?Plate", plate, tray->node()},
      {"4002-3201?gone/apple", tray->node(), tray->node()},
      {"4002-3202?Plate/apple", {}, {}},
      {"SelectRoom/Shelf", shelf, Root()},
      {"SelectRoom/gone/apple", {}, {}},
      {"Canvas/Panel", panel, panel.Parent()},
      {"Twin/apple", {}, {}},
      {"Canvas", {}, {}},
      {"4002-?apple", {}, {}},
      {"", {}, {}},
  };
  // An owner that is found stands in for a missing child, as with "4002-3201?gone/apple", which
  // gives the tray. A path of plain names has no such fallback: "SelectRoom/gone/apple" gives
  // nothing.
  for (const auto& each : cases) {
    EXPECT_EQ(SaveCtrl::FindHierarchyPath(each.path), each.node) << each.path;
    EXPECT_EQ(SaveCtrl::FindPar(each.path), each.parent) << each.path;
  }
}

}  // namespace
}  // namespace tt
