/*
 * Checks which of the baby room's two bus stops takes in an arriving bus, and what happens when a
 * stop or the trip is absent. Each test opens the room in the whole game, stages a trip through
 * bus_trip, calls CheckSmallFishBusFun itself and reads comeBus, moveBus and the camera.
 */
#include "game/core/dont_destory.h"
#include "game/core/modules/module_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/places/baby_room/baby_room_base.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"
#include "game/vessels/moving_vessel.h"
#include "support/bus_trip.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class BabyRoomBus : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("BabyRoom")); }

  static BabyRoomBase& Root() { return *RoomBase::GetInstance<BabyRoomBase>(); }
  static SmallFishBusPos& Left() { return *Root().thePos.As<SmallFishBusPos>(); }
  static SmallFishBusPos& Right() { return *Root().thePos2; }
  static Qob_SmallFishBus& Arriving(RoomNameType from) { return bus_trip::Arriving(from); }
  static void ExpectTheTripForgotten() { bus_trip::ExpectTheTripForgotten(); }
};

TEST_F(BabyRoomBus, ABusParksAtTheStopWhoseOwnBusServesWhereItCameFromAndElseAtTheFirst) {
  // The table below rests on this: an arrival from RescueCenter belongs to the right stop only
  // while that stop's bus goes there.
  ASSERT_EQ(Right().theBus->goRoomType, RoomNameType::RescueCenter);
  const struct {
    RoomNameType from;
    bool atTheRight;
  } cases[] = {
      {RoomNameType::RescueCenter, true}, {RoomNameType::SelectRoom, false}, {ByName<RoomNameType>("CatHouse"), false}};
  for (const auto& [from, atTheRight] : cases) {
    Arriving(from);
    Root().CheckSmallFishBusFun();
    ASSERT_TRUE(Root().comeBus);
    IFishBusStop& expected = atTheRight ? static_cast<IFishBusStop&>(Right()) : Left();
    EXPECT_EQ(Root().moveBus.get(), &expected) << EnumName(from);
    // The expected x goes through the camera's own clamp, since a stop near the edge of the room
    // need not end up centred.
    EXPECT_NEAR(SceneProperty::camPos().x, MoveCam::GetClampXFun(expected.StopNode().Position().x), 1e-3f);
    ExpectTheTripForgotten();
  }
}

TEST_F(BabyRoomBus, WithOneStopOrNoBusNothingIsTakenInAndTheTripIsForgotten) {
  const float camera = SceneProperty::camPos().x;
  Arriving(RoomNameType::SelectRoom);
  const Ref<SmallFishBusPos> second = std::exchange(Root().thePos2, nullptr);
  // Raised by hand as a marker, to show if the check below lowers it.
  Left().needShow = true;
  Root().CheckSmallFishBusFun();
  EXPECT_TRUE(Left().needShow) << "neither stop is set up";
  EXPECT_FALSE(Root().comeBus);
  EXPECT_FALSE(Root().moveBus);
  ExpectTheTripForgotten();
  // With moveBus empty, this call has to get through without a bus to work on.
  Root().BackCheckSmallFishBusFun();

  // Both stops are back, but the first check used up the trip.
  Root().thePos2 = second;
  Root().CheckSmallFishBusFun();
  EXPECT_FALSE(Root().moveBus) << "with no trip under way the bus is not found again";
  EXPECT_EQ(SceneProperty::camPos().x, camera);
}

}  // namespace
}  // namespace tt
