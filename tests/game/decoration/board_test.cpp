#include "game/decoration/board/board.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/decoration/board/board_tools.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(DecorationBoard, TheBinsLidOpensWiderTheNearerAPieceComes) {
  const struct {
    float distance, angle;
  } cases[] = {{8, 0}, {5, 0}, {4.999999f, 0}, {4, -15}, {3, -20}, {2, -30}, {0.5f, -30}};
  for (const auto& [distance, angle] : cases) EXPECT_NEAR(FurnitureDel::LidAngle(distance), angle, 1e-3) << distance;
}

TEST(DecorationBoard, ADatedRowIsOfferedFromItsMomentOn) {
  // 2030-06-15 12:00 in the device's time zone.
  std::tm noon{.tm_mday = 15, .tm_mon = 5, .tm_year = 130};
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  Calendar::Pin(std::mktime(&noon));
  const struct {
    std::string_view time;
    bool offered;
  } cases[] = {{"0", true},
               {"", true},
               {"2030-06-15 11:59", true},
               {"2030-06-15 12:00", true},
               {"2030-06-15 12:01", false},
               {"2031/01/01", false},
               {"2029-12-31", true}};
  for (const auto& [time, offered] : cases) EXPECT_EQ(IsOnOfferNow(time), offered) << time;

  ExpectedError error("");
  EXPECT_FALSE(IsOnOfferNow("soon")) << "a text that is no date offers nothing, and says so";
}

TEST(DecorationBoard, TheHintBookTurnsItsPagesInARing) {
  Node& host = Node::Create("hints");
  FurnitureHintPanel& book = host.Add<FurnitureHintPanel>();
  book.hintSprs.resize(4);
  book.Turn(-1);
  EXPECT_EQ(book.nowIndex, 3) << "back from the first is the last";
  book.Turn(1);
  EXPECT_EQ(book.nowIndex, 0) << "on from the last is the first";
  book.Turn(2);
  book.Turn(1);
  EXPECT_EQ(book.nowIndex, 3);
}

}  // namespace
}  // namespace tt
