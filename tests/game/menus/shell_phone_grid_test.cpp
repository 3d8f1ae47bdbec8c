#include <gtest/gtest.h>

#include "game/menus/shell_phone.h"

#include "support/panel_stage.h"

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

using PhoneApps = PanelStage;

struct RowCase {
  int count;
  float lastX;  // where the last entry's middle stands, from the grid's middle
};

TEST_F(PhoneApps, AShortLastRowStandsInTheMiddle) {
  // Cells of 100, 20 apart: the two columns' middles stand 60 either side of the grid's.
  const RowCase cases[] = {
      {7, 0},           // the seventh alone, under the middle of the rows above
      {6, 60},          // a full last row is left as it is
      {5, 0},  {1, 0},  // one row, however short, is the whole width already
      {3, 0},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.count);
    Node& grid = Show(R"({"components": [{"type": "UiRect", "size": [220, 600]},
      {"type": "PhoneAppsLayout", "cellSize": 100, "columns": 2, "spacing": 20, "align": [0.5, 1]}]})");
    for (int i = 0; i < c.count; ++i) Node::Create("entry", grid).Add<UiRect>();
    StepFrames(1);
    EXPECT_NEAR(grid.Child(c.count - 1).LocalPosition().x, c.lastX, 0.05f);
    // The rows above keep to their columns.
    if (c.count > 2) EXPECT_NEAR(grid.Child(0).LocalPosition().x, -60, 0.05f);
    grid.Destroy();
  }
}

}  // namespace
}  // namespace tt
