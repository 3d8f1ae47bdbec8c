/*
 * Stages a bus trip from a chosen room, runs the clothing store's own arrival check, and then
 * looks at the stop it picked, the camera and the trip record. The trip has to be staged before
 * the check, which picks the stop by the room the trip came from and leaves the trip forgotten
 * whether or not a stop was found.
 */
#include "game/places/coral_store/coral_store.h"
#include "engine/render/camera.h"
#include "game/core/dont_destory.h"
#include "game/core/modules/module_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"
#include "game/vessels/moving_vessel.h"
#include "support/bus_trip.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class CoralStoreBus : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("CoralClothingStore")); }

  static CoralClothingStoreRoomBase& Root() { return *RoomBase::GetInstance<CoralClothingStoreRoomBase>(); }
  // thePos is held under a more general type, so it needs the cast before theBus can be reached;
  // thePos2 does not.
  static SmallFishBusPos& Left() { return *Root().thePos.As<SmallFishBusPos>(); }
  static SmallFishBusPos& Right() { return *Root().thePos2; }
  static Qob_SmallFishBus& Arriving(RoomNameType from) { return bus_trip::Arriving(from); }
  static void ExpectTheTripForgotten() { bus_trip::ExpectTheTripForgotten(); }
};

TEST_F(CoralStoreBus, ABusParksAtTheStopWhoseOwnBusGoesBackWhereItCameFrom) {
  ASSERT_NE(&Left(), &Right());
  ASSERT_EQ(Left().theBus->goRoomType, ByName<RoomNameType>("ClothingShop2"));
  ASSERT_EQ(Right().theBus->goRoomType, ByName<RoomNameType>("ClothingShop"));
  const struct {
    const char* from;
    bool atTheRight;
  } cases[] = {{"ClothingShop2", false}, {"ClothingShop", true}};
  // Both cases run in the same loaded place, so the second also shows that a stop left in moveBus
  // by the first is replaced.
  for (const auto& [from, atTheRight] : cases) {
    Arriving(ByName<RoomNameType>(from));
    Root().CheckSmallFishBusFun();
    ASSERT_TRUE(Root().comeBus) << from;
    SmallFishBusPos& expected = atTheRight ? Right() : Left();
    EXPECT_EQ(Root().moveBus.get(), &expected) << from;
    // From as far out as the camera goes, whatever the size it was left at.
    EXPECT_NEAR(SceneProperty::MainCam()->size, MoveCam::Instance().CamMaxSize(), 1e-3f) << from;
    // The stop's x goes through the camera's own clamp first, since the view may not be able to
    // centre on a stop near the edge.
    EXPECT_NEAR(SceneProperty::camPos().x, MoveCam::GetClampXFun(expected.node().Position().x), 1e-3f) << from;
    ExpectTheTripForgotten();
  }
}

// Left's bus is redirected so that both stops match the trip. A search that ended at the first
// match, left before right, would fail here.
TEST_F(CoralStoreBus, WhenBothStopsGoThereTheSecondTakesTheRiders) {
  Root().CheckSmallFishBusFun();
  Left().theBus->goRoomType = ByName<RoomNameType>("ClothingShop");
  Arriving(ByName<RoomNameType>("ClothingShop"));
  Root().CheckSmallFishBusFun();
  EXPECT_EQ(Root().moveBus.get(), &Right());
}

TEST_F(CoralStoreBus, ABusFromElsewhereKeepsItsRidersAndTheViewStays) {
  const Vec3 camera = SceneProperty::camPos();
  Arriving(ByName<RoomNameType>("CatHouse"));
  {
    // The scope closes right after the check, so the message, that no matching fish bus was found,
    // is expected from that call alone.
    const ExpectedError error("没有找到对应的小鱼车");
    Root().CheckSmallFishBusFun();
  }
  EXPECT_FALSE(Root().comeBus);
  EXPECT_FALSE(Root().moveBus);
  EXPECT_EQ(SceneProperty::camPos().x, camera.x);
  ExpectTheTripForgotten();
  // Nothing to hand back, and no harm in asking.
  Root().BackCheckSmallFishBusFun();
}

}  // namespace
}  // namespace tt
