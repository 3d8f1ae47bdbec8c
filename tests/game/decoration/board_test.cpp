/*
 * Checks the board's rules without building a whole room: the angle of the bin's lid, when a dated
 * row is on offer, which activity entries are prepared, and how the hint pages turn. The two tests
 * that depend on dates pin the calendar to noon first, so their results do not depend on the day
 * they run. Most checks walk a table of cases and print the failing input.
 */
#include "game/decoration/board/board.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/decoration/board/board_activity.h"
#include "game/decoration/board/board_lists.h"
#include "game/decoration/board/board_tools.h"
#include "support/support.h"

namespace tt {
namespace {

TEST(DecorationBoard, TheBinsLidOpensWiderTheNearerAPieceComes) {
  const struct {
    float distance, angle;
  } cases[] = {{8, 0}, {5, 0}, {4.999999f, 0}, {4, -15}, {3, -20}, {2, -30}, {0.5f, -30}};
  // The lid stays shut from 5 outwards and also just inside it, so it does not jump at that edge.
  // The steps are uneven: -15 at 4, -20 at 3, then -30 at 2, which 0.5 does not exceed.
  for (const auto& [distance, angle] : cases) EXPECT_NEAR(FurnitureDel::LidAngle(distance), angle, 1e-3) << distance;
}

TEST(DecorationBoard, ADatedRowIsOfferedFromItsMomentOn) {
  // 2030-06-15 12:00 in the device's time zone.
  std::tm noon{.tm_mday = 15, .tm_mon = 5, .tm_year = 130};
  // Years count from 1900 and months from 0, so 130 and 5 give June 2030.
  noon.tm_hour = 12;
  // A negative flag lets mktime work out whether daylight saving applies; zero would force
  // standard time and could shift the hour.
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
  // The starting minute itself counts: with the clock at 12:00, a row for 12:00 is offered and one
  // for 12:01 is not.
  for (const auto& [time, offered] : cases) EXPECT_EQ(IsOnOfferNow(time), offered) << time;

  ExpectedError error("");
  EXPECT_FALSE(IsOnOfferNow("soon")) << "a text that is no date offers nothing, and says so";
}

// The activity's list, made in a content of its own: an entry for each of the catalogue's festival pieces.
Frun_ResetCountItem& MakeActivityList() {
  Node& content = Node::Create("activityContent");
  content.Add<Banshi_Furniture_Content>();
  return Node::Create("activityGroup", content).Add<Frun_ResetCountItem>();
}

TEST(DecorationBoard, TheActivityListOffersItsPiecesUntilOneIsPastItsDate) {
  // 2030-06-15 12:00 in the device's time zone.
  std::tm noon{.tm_mday = 15, .tm_mon = 5, .tm_year = 130};
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  Calendar::Pin(std::mktime(&noon));
  constexpr FurnitureType kTree = FurnitureType::shengdanjie_zhuangshi1, kGifts = FurnitureType::shengdanjie_wanju1;
  const struct {
    std::string treeEnds, giftsEnd;
    bool sentBack, treeReady, giftsReady;
  } cases[] = {{"2030-06-20", "0", false, true, true},
               {"2030-06-15 12:00", "2030-07-01", false, true, true},
               {"2030-06-20", "2030-06-15 11:59", true, true, false},
               {"2030-06-14", "2030-07-01", true, false, false}};
  // Here a row's time is its end, and the ending minute still counts. Entries are taken in order:
  // a tree that ended on 14 June leaves the gifts unprepared although they run until July, while
  // gifts that are over leave the earlier tree ready.
  for (const auto& [treeEnds, giftsEnd, sentBack, treeReady, giftsReady] : cases) {
    Frun_ResetCountItem& list = MakeActivityList();
    ASSERT_EQ(list.node().ChildCount(), 2) << "one entry for each row listed under the activity";
    const auto entry = [&](int i) { return list.node().Child(i).Get<BanshiItem_Furniture>(); };
    // The expectations below go by index, so the tree must come first.
    ASSERT_EQ(entry(0)->furnitureType, kTree);
    // Rows of the test's own, which date the catalogue's pieces.
    FurnRows rows;
    const auto dated = [](FurnitureType kind, const std::string& time) {
      return FurnData{
          .furnType = kind, .furnTitle = "activity", .optionType = FurnOptionType::furnContent_activity, .time = time};
    };
    rows[kTree] = dated(kTree, treeEnds);
    rows[kGifts] = dated(kGifts, giftsEnd);
    const std::string label = treeEnds + " / " + giftsEnd;
    EXPECT_EQ(list.Refresh(rows), sentBack) << label;
    EXPECT_EQ(entry(0)->IsPrepared(), treeReady) << label;
    EXPECT_EQ(entry(1)->IsPrepared(), giftsReady) << label << ": none after an entry that is over is prepared";
    EXPECT_EQ(entry(1)->ignoreUI, giftsReady) << label;
  }
}

TEST(DecorationBoard, TheHintBookTurnsItsPagesInARing) {
  Node& host = Node::Create("hints");
  FurnitureHintPanel& book = host.Add<FurnitureHintPanel>();
  // The number of sprites sets the length of the ring, here pages 0 to 3.
  book.hintSprs.resize(4);
  book.Turn(-1);
  EXPECT_EQ(book.nowIndex, 3) << "back from the first is the last";
  book.Turn(1);
  EXPECT_EQ(book.nowIndex, 0) << "on from the last is the first";
  // A turn may cover several pages: 0 plus 2 plus 1 lands on 3 without wrapping.
  book.Turn(2);
  book.Turn(1);
  EXPECT_EQ(book.nowIndex, 3);
}

}  // namespace
}  // namespace tt
