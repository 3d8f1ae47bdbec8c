/*
 * Checks which ball colours are made from the potion history, and which picture and food colour go
 * with each colour number.
 */
#include "game/places/monster_restaurant/ice_cream.h"

#include "support/support.h"

namespace tt {
namespace {

TEST(IceCream, TheColoursToMakeFollowThePotionsNewestFirst) {
  struct Case {
    std::vector<int> history;
    std::vector<int> toMake;
  };
  const Case cases[] = {
      {{}, {4, 4, 4, 4, 4}},
      {{1, 2, 3}, {3, 2, 1, 1, 1, 1, 1, 1, 1}},
      {{2, 3, 2, 1, 4, 1, 3, 2, 4, 1, 2}, {2, 1, 4, 2, 3, 1, 4, 1, 2}},
  };
  // Nine balls are asked for: {1, 2, 3} gives 3, 2, 1 and then repeats the oldest potion, while an
  // empty history gives just five 4s.
  for (const Case& each : cases) {
    EXPECT_EQ(IceCream::ColoursToMake(each.history, 9), each.toMake) << ::testing::PrintToString(each.history);
  }
}

TEST(IceCream, EachColourAndFaceHasAPictureOfItsOwn) {
  // Three faces to a colour: colour 2 with face 3 is 3 + 2 = 5.
  EXPECT_EQ(IceCream::BallIndex(1, 1), 0);
  EXPECT_EQ(IceCream::BallIndex(2, 3), 5);
  EXPECT_EQ(IceCream::BallIndex(4, 3), 11);
  ExpectedError error("颜色：5表情：1");
  EXPECT_EQ(IceCream::BallIndex(5, 1), 0);
  EXPECT_FALSE(IceCream::FoodColour(0));
  EXPECT_EQ(IceCream::FoodColour(3), Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace tt
