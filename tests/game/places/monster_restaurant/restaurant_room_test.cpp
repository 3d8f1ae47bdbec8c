#include "game/places/monster_restaurant/restaurant_room.h"

#include "game/touch/touch_frame.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using RestaurantFloors = PlayStage;

// Whoever stands in the stairwell while the place slides is cut off by its masks; its edges count as inside.
TEST(RestaurantStairwell, HoldsItsEdgesAndNothingBeyond) {
  struct Case {
    Vec3 at;
    bool masked;
  };
  const Case cases[] = {
      {{0, 0, 0}, true},      {{0, -5.5f, 0}, true},   {{15, -2, 0}, true},      {{-15, -2, 0}, true},
      {{0, 0.01f, 0}, false}, {{0, -5.51f, 0}, false}, {{15.01f, -2, 0}, false}, {{-15.01f, -2, 0}, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(RoomBase_HG2::IsInStairwell(each.at), each.masked) << each.at.x << "," << each.at.y;
  }
}

// The camera pans to the middle at a tenth of a second a unit, but not at all from within a unit of it.
TEST(RestaurantStairwell, TheCameraPansOnlyFromAUnitAway) {
  EXPECT_EQ(RoomBase_HG2::PanSeconds(0), 0);
  EXPECT_EQ(RoomBase_HG2::PanSeconds(0.99f), 0);
  EXPECT_EQ(RoomBase_HG2::PanSeconds(-0.99f), 0);
  EXPECT_FLOAT_EQ(RoomBase_HG2::PanSeconds(1), 0.1f);
  EXPECT_FLOAT_EQ(RoomBase_HG2::PanSeconds(-19.2f), 1.92f);
}

// The tour swims out and back in six seconds with touch off, and is played once.
TEST_F(RestaurantFloors, TheTourPlaysOnceWithTouchOff) {
  auto& restaurant = Node::Create("restaurant", place).Add<RoomBase_HG2>();
  restaurant.Room2();
  StepSeconds(5.9f);
  EXPECT_FALSE(TouchFrame::Instance().allTouchCanUse);
  EXPECT_FALSE(restaurant.IsOne);
  StepSeconds(0.2f);
  EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
  EXPECT_TRUE(restaurant.IsOne);

  restaurant.Room2();
  EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
}

// Leaving in the middle of the tour stops it, and it is played again at the next trip up.
TEST_F(RestaurantFloors, ATourCutShortByLeavingIsNotCountedAsPlayed) {
  auto& restaurant = Node::Create("restaurant", place).Add<RoomBase_HG2>();
  restaurant.Room2();
  StepSeconds(2);
  restaurant.SaveRoomData_Before();
  StepSeconds(6);
  EXPECT_FALSE(restaurant.IsOne);
}

}  // namespace
}  // namespace tt
