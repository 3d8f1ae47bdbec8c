#include "game/core/dont_destory.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "support/support.h"

namespace tt {
namespace {

/// Noon of that day in UTC, which is the same day in every time zone that a child is likely to play in.
int64_t NoonOf(int year, int month, int day) {
  std::tm date{};
  date.tm_year = year - 1900, date.tm_mon = month - 1, date.tm_mday = day, date.tm_hour = 12;
  return static_cast<int64_t>(timegm(&date));
}

TEST(DontDestoryTest, ChristmasThingsShowExceptInMostOf2025) {
  struct Case {
    int year, month, day;
    bool shown;
  };
  for (const Case& each : {Case{2024, 12, 31, true}, Case{2025, 1, 4, true}, Case{2025, 1, 5, false},
                           Case{2025, 12, 31, false}, Case{2026, 1, 5, true}}) {
    Calendar::Pin(NoonOf(each.year, each.month, each.day));
    EXPECT_EQ(DontDestory::needShowChristmas(), each.shown) << each.year << "-" << each.month << "-" << each.day;
  }
}

TEST(DontDestoryTest, APlaceWithoutAnEntryHasLayoutVersionTwoAndNeedsNoUpdate) {
  DontDestory& manager = DontDestory::Instance();
  manager.roonVersionDic[ByName<RoomNameType>("CatHouse")] = 3;
  EXPECT_EQ(manager.GetCurUpdateVersion(ByName<RoomNameType>("CatHouse")), 3);
  EXPECT_EQ(manager.GetCurUpdateVersion(ByName<RoomNameType>("MyHome")), 2);
  EXPECT_FALSE(manager.IsUpdateRoom(ByName<RoomNameType>("MyHome")));
}

}  // namespace
}  // namespace tt
