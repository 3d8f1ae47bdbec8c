/*
 * Checks, from a table of dates, that the card is due on 14 February at any hour, unless it was
 * already shown that year.
 */
#include "game/menus/valentine_panel.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ValentineCard, IsDueOnTheDayOnceAYear) {
  struct Case {
    DateTime now;
    int yearShown;
    bool isDue;
  };
  // Having been shown in 2026 does not hold it back in 2027. The near misses are the last hour of
  // the 13th, the 15th, and the 14th of another month.
  const Case cases[] = {
      {{.year = 2027, .month = 2, .day = 14}, 0, true},
      {{.year = 2027, .month = 2, .day = 14, .hour = 23}, 2026, true},
      {{.year = 2027, .month = 2, .day = 14}, 2027, false},
      {{.year = 2027, .month = 2, .day = 13, .hour = 23}, 0, false},
      {{.year = 2027, .month = 2, .day = 15}, 0, false},
      {{.year = 2027, .month = 3, .day = 14}, 0, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(UI_Valentines::IsDue(each.now, each.yearShown), each.isDue)
        << each.now.month << "/" << each.now.day << ", shown in " << each.yearShown;
  }
}

}  // namespace
}  // namespace tt
