#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/goods/bag_ban_goods.h"
#include "game/places/hub/background_life.h"
#include "game/places/hub/select_room.h"
#include "game/shell/fish_bus_stop.h"
#include "game/touch/my_global.h"
#include "game/travel/building_button.h"
#include "game/travel/entrances.h"
#include "game/vessels/moving_vessel.h"
#include "support/play_stage.h"
#include "support/support.h"
#include "support/test_drawer.h"

namespace tt {
namespace {

// Says yes to whatever trip and passengers it is asked about, so the arrival does not depend on
// where the bus came from.
class ParkedBus : public Toys, public ISmallFishBus {
 public:
  COMPONENT(ParkedBus, Toys)
  bool IsOnTrip(RoomNameType, RoomNameType, std::string_view) const override { return true; }
  bool HasPassengersFor(RoomNameType) const override { return true; }
};

DEFINE_TYPE(ParkedBus);

// Counts as a character and is marked isInSmallFishBus below; the luggage in the same seats has
// neither, and stays.
class BusRider : public BagBanGoods_Back {
 public:
  COMPONENT(BusRider, BagBanGoods_Back)
  bool IsCharacter() const override { return true; }
};

DEFINE_TYPE(BusRider);

// Overrides nothing: being an IBuildingMap in the place is enough for a building to announce
// itself instead of loading.
class ListeningMap : public RoomBase, public IBuildingMap {
 public:
  COMPONENT(ListeningMap, RoomBase)
};

DEFINE_TYPE(ListeningMap);

using Hub = PlayStage;

TEST_F(Hub, AnArrivingBusLeavesItsRidersInTheDrawerAndKeepsItsLuggage) {
  auto& drawer = AddVessel<TestDrawer>({0, -8}, {4, 1});
  // Set before DoneLoading, which needs a drawer to put the riders in.
  ActivePlace::Get().drawer = drawer.node();
  auto& bus = AddGoods<ParkedBus>({0, 0});
  Vessel& seats = AddVessel({0, 0}, {4, 1});
  seats.node().SetParent(bus.node());
  BusRider* riders[] = {&AddGoods<BusRider>({0, 0}), &AddGoods<BusRider>({1, 0})};
  for (BusRider* rider : riders) {
    seats.InVessel_Rebuild(*rider);
    rider->isInSmallFishBus = true;
  }
  Goods& luggage = AddGoods({2, 0});
  seats.InVessel_Rebuild(luggage);
  auto& moving = ModuleManager::Get<MovingVesselModule>();
  moving.Add("bus", {bus});

  place->Add<SelectRoom_new>().DoneLoading({});

  for (BusRider* rider : riders) {
    EXPECT_TRUE(rider->IsInDrawer());
    EXPECT_FALSE(rider->isInSmallFishBus);
  }
  EXPECT_EQ(luggage.parentVessel.get(), &seats);
  EXPECT_EQ(bus.parentVessel, moving.movingVessel);
}

TEST_F(Hub, AFishNearAnEndSwimsInAWholeRangeInsideIt) {
  // A range is 8 wide and starts at the second number. Home 0 gives -4 to 4; home -19 would give
  // -23 to -15 and is shifted whole to -20 to -12; home 19 likewise becomes 12 to 20.
  for (const auto& [home, from] : {std::pair{0.f, -4.f}, {-19.f, -20.f}, {19.f, 12.f}}) {
    auto& fish = AddBox("fish", {home, 0}, Vec2(1)).Add<Qob_BgSwimFish>();
    fish.InitAll();
    float least = 100, most = -100;
    for (int i = 0; i < 200; ++i) {
      const float x = fish.GetNextPoint_Local().x;
      least = std::min(least, x), most = std::max(most, x);
    }
    // The points are random, so the ends are only approached: the least may lie up to 0.5 above
    // the range's start, the most up to 0.5 below its end.
    EXPECT_NEAR(least, from + 0.25f, 0.25f) << home;
    EXPECT_NEAR(most, from + 7.75f, 0.25f) << home;
  }
}

TEST_F(Hub, OnAMapABuildingAnnouncesItselfOnceAndLoadsNothing) {
  auto& map = place->Add<ListeningMap>();
  auto& door = AddBox("door", {0, 0}, Vec2(1)).Add<SceneRoomBtn>();
  door.goRoomType = ByName<RoomNameType>("CatHouse");
  door.InitAll();
  std::vector<RoomNameType> located;
  EventManager::Register(EventID::LocateBuilding, &map, [&](const Args& args) {
    EXPECT_EQ(args.Get<Ref<Collider>>(0), door.this_Coll2D());
    located.push_back(args.Get<RoomNameType>(1));
  });

  door.DoClick();
  door.DoClick();

  EXPECT_EQ(located, std::vector{ByName<RoomNameType>("CatHouse")});
  EXPECT_EQ(DontDestory::Instance().nextRoomName, RoomNameType::None);
}

// The hub has no map of its own: with nobody to fly there, a building that waited for one would lock the game.
TEST_F(Hub, OnTheHubWithoutAMapABuildingLoadsAtOnce) {
  MyGlobal::SetActiveRoomType(RoomNameType::SelectRoom);
  place->Add<SelectRoom_new>();
  auto& door = AddBox("door", {0, 0}, Vec2(1)).Add<SceneRoomBtn>();
  door.goRoomType = ByName<RoomNameType>("CatHouse");
  door.InitAll();
  int located = 0;
  // The handler only counts, so a building that waited for an answer would leave nextRoomName
  // unset and fail below.
  EventManager::Register(EventID::LocateBuilding, &door, [&] { ++located; });

  door.DoClick();

  EXPECT_EQ(located, 0);
  EXPECT_EQ(DontDestory::Instance().nextRoomName, ByName<RoomNameType>("CatHouse"));
}

// Only a home's dinner table listens, so whether a place has a fridge to open is its own affair.
TEST_F(Hub, TheFridgeIsAskedToOpenOnceAfterShopping) {
  auto& entrance = AddBox("entrance", {0, 0}, Vec2(1)).Add<SupermarketEntrance>();
  entrance.InitAll();
  int openings = 0;
  EventManager::Register(EventID::OpenFridge, &entrance, [&] { ++openings; });
  MyGlobal::SetActiveRoomType(ByName<RoomNameType>("CatHouse"));
  EventManager::Send(EventID::CloseLoading, ByName<RoomNameType>("CatHouse"));
  EXPECT_EQ(openings, 0);
  DontDestory::Instance().needShowIceBox = true;
  // The flag is set once but the arrival is sent twice: the first uses the request up, and the
  // second must not open the fridge again.
  for (int i = 0; i < 2; ++i) EventManager::Send(EventID::CloseLoading, ByName<RoomNameType>("CatHouse"));
  EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace tt
