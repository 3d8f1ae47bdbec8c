/*
 * Checks how the key of a found piece is turned into the name of its event, or into nothing when
 * the key does not fit.
 */
#include "game/menus/collect_furn_btn.h"

#include "support/support.h"

namespace tt {
namespace {

TEST(PieceEventName, ComesFromTheKeysGroupAndNumber) {
  // Only the digits at the end are the number: BeautyShop2Piece3 is piece 3 of the group
  // BeautyShop2Piece.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"HomePiece1", "收集到豪宅场景碎片2"},
      {"HomePiece14", "收集到豪宅在二楼使用任意动作碎片"},
      {"SeabedMarketPiece1", "收集到珊瑚集市场景碎片1碎片"},
      {"BeautyShop2Piece3", "收集到美妆店2场景碎片3"},
  };
  for (const auto& [key, event] : cases) EXPECT_EQ(PieceEventName(key).value_or("none"), event) << key;
  EXPECT_EQ(PieceEventName("Piece"), std::nullopt);
}

// A known group with too high a number and an unknown group give different messages, so each has
// its own expected error in its own scope.
TEST(PieceEventName, AnUnknownGroupOrNumberIsLoggedAndSendsNothing) {
  {
    ExpectedError error("碎片打点配置错误：超出范围了！TheaterPiece 17");
    EXPECT_EQ(PieceEventName("TheaterPiece17"), std::nullopt);
  }
  ExpectedError error("碎片打点配置错误：缺少GardenPiece");
  EXPECT_EQ(PieceEventName("GardenPiece2"), std::nullopt);
}

}  // namespace
}  // namespace tt
