#include <gtest/gtest.h>

#include "game/menus/shell_phone.h"

namespace tt {
namespace {

// The phone's drawn entries and its screen's water, less a margin.
constexpr Vec2 kCell{176}, kSpacing{64, 34}, kScreen{468, 588};

struct GridCase {
  int count;
  int columns;
  float scale;
};

TEST(ShellPhoneGrid, EveryCountStandsWithinTheScreen) {
  const GridCase cases[] = {
      {1, 2, 1},       // one entry: drawn size, in the drawn columns
      {4, 2, 1},       // two rows fit as drawn
      {6, 2, 0.987f},  // three rows shrink a little, rather than spill below the screen
      {7, 2, 0.730f},  // four rows: still two across, which leaves them larger than three across would
      {8, 2, 0.730f},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.count);
    const PhoneGrid grid = ShellPhone::FitGrid(c.count, 2, kCell, kSpacing, kScreen);
    EXPECT_EQ(grid.columns, c.columns);
    EXPECT_NEAR(grid.scale, c.scale, 0.001f);
    EXPECT_LE(grid.size.x * grid.scale, kScreen.x + 0.01f);
    EXPECT_LE(grid.size.y * grid.scale, kScreen.y + 0.01f);
  }
}

TEST(ShellPhoneGrid, AWideLowScreenTakesMoreColumns) {
  const PhoneGrid grid = ShellPhone::FitGrid(6, 2, kCell, kSpacing, {900, 400});
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.size, Vec2(3 * 176 + 2 * 64, 2 * 176 + 34));
  EXPECT_LE(grid.size.y * grid.scale, 400.01f);
}

TEST(ShellPhoneGrid, NoEntriesIsNoFault) {
  const PhoneGrid grid = ShellPhone::FitGrid(0, 2, kCell, kSpacing, kScreen);
  EXPECT_EQ(grid.scale, 1);
  EXPECT_EQ(grid.columns, 2);
}

}  // namespace
}  // namespace tt
