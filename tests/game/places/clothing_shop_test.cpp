/*
 * Covers what the clothing shop does with an arriving bus and how it remembers the step of each
 * picture. The bus tests call CheckSmallFishBusFun and keep two results apart: comeBus is the bus
 * that came, while the stop's needShow tells whether the stop took it in.
 */
#include "game/places/clothing_shop/clothing_shop.h"
#include "game/core/dont_destory.h"
#include "game/core/modules/module_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"
#include "game/travel/bus_stop.h"
#include "game/travel/fish_bus.h"
#include "game/vessels/moving_vessel.h"
#include "support/bus_trip.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class ClothingShop : public WholeGame {
 protected:
  void SetUp() override { Go(ByName<RoomNameType>("ClothingShop")); }

  static RoomBase_ClothingShop& Root() { return *RoomBase::GetInstance<RoomBase_ClothingShop>(); }
  static SmallFishBusPos& Stop() { return *Root().thePos.As<SmallFishBusPos>(); }
  static Qob_SmallFishBus& Arriving(RoomNameType from) { return bus_trip::Arriving(from); }
  static void ExpectTheTripForgotten() { bus_trip::ExpectTheTripForgotten(); }
};

TEST_F(ClothingShop, TheStopTakesInOnlyABusFromWhereItsOwnBusGoesYetEitherIsTheBusThatCame) {
  ASSERT_TRUE(Stop().theBus);
  EXPECT_EQ(Stop().theBus->goRoomType, ByName<RoomNameType>("CoralClothingStore"));
  // A stop whose bus goes nowhere yet stands hidden and takes nobody in: send its bus to a place that is built.
  const RoomNameType served = RoomNameType::SelectRoom;
  Stop().theBus->goRoomType = served;
  const struct {
    RoomNameType from;
    bool takenIn;
  } cases[] = {{served, true}, {ByName<RoomNameType>("CatHouse"), false}};
  for (const auto& [from, takenIn] : cases) {
    // Lowered each round because the first one raises it; the second expects false and would
    // otherwise read the earlier result.
    Stop().needShow = false;
    Qob_SmallFishBus& bus = Arriving(from);
    Root().CheckSmallFishBusFun();
    EXPECT_EQ(Root().comeBus.get(), static_cast<ISmallFishBus*>(&bus)) << EnumName(from);
    EXPECT_EQ(Stop().needShow, takenIn) << EnumName(from);
    ExpectTheTripForgotten();
  }
}

TEST_F(ClothingShop, WithoutATripNothingIsTakenIn) {
  Root().CheckSmallFishBusFun();
  EXPECT_FALSE(Root().comeBus);
  EXPECT_FALSE(Stop().needShow);
  ExpectTheTripForgotten();
}

TEST_F(ClothingShop, EveryStepPictureStoresItsOwnStepAndAPictureNotYetStoredKeepsItsOwn) {
  RoomBase_ClothingShop& shop = Root();
  // With StepID empty, StoredStep must answer with no value, and the first StoreStep must work
  // from that state too.
  shop.StepID.reset();
  EXPECT_FALSE(shop.StoredStep("teePicture"));
  shop.StoreStep("teePicture", 2);
  shop.StoreStep("shoePicture", 1);
  // Storing 0 over 2 shows that a later step replaces an earlier one, and that step 0 counts as
  // stored, unlike the empty answer for fishPicture.
  shop.StoreStep("teePicture", 0);
  EXPECT_EQ(shop.StoredStep("teePicture"), 0);
  EXPECT_EQ(shop.StoredStep("shoePicture"), 1);
  EXPECT_FALSE(shop.StoredStep("fishPicture"));
}

}  // namespace
}  // namespace tt
