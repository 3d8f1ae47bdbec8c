/*
 * Checks the drawing of a five-line shopping list, the scaling of its pictures and the marking of
 * lines whose goods lie in a cart. These are plain functions, so no stage is needed. Draws are
 * repeated fifty times and tested for what must hold in each one, not for one fixed list.
 */
#include "game/props/supermarket/shopping_list.h"

#include <gtest/gtest.h>

#include <set>

namespace tt {
namespace {

TEST(ShoppingList, ALineIsMarkedWhenAnyCartHoldsItsGood) {
  const std::array<int, 5> listed{0, 24, 56, 89, 100};
  struct Case {
    const char* what;
    std::vector<std::set<int>> carts;
    std::array<bool, 5> marks;
  };
  const Case cases[] = {
      {"no goods", {{}, {}}, {false, false, false, false, false}},
      {"all in one cart", {{0, 24, 56, 89, 100}}, {true, true, true, true, true}},
      {"split over two carts", {{0, 24, 56}, {89, 100, 7}}, {true, true, true, true, true}},
      {"goods off the list", {{1, 25, 57}, {90}}, {false, false, false, false, false}},
      {"one missing", {{0, 56}, {24, 89}}, {true, true, true, true, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListMarks(listed, c.carts), c.marks) << c.what;
}

TEST(ShoppingList, APictureIsFittedIntoItsLineBySideThatIsTooLong) {
  constexpr float kSide = UITaskItem::kPictureSide;
  // The longer side decides the scale: 130 / 260 gives 0.5 and 130 / 520 gives 0.25. A picture
  // that already fits keeps scale 1 and is not enlarged.
  EXPECT_FLOAT_EQ(FitScale({260, 100}, kSide), 0.5f);
  EXPECT_FLOAT_EQ(FitScale({100, 100}, kSide), 1);
  EXPECT_FLOAT_EQ(FitScale({100, 260}, kSide), 0.5f);
  EXPECT_FLOAT_EQ(FitScale({260, 520}, kSide), 0.25f);
  EXPECT_FLOAT_EQ(FitScale({130, 130}, kSide), 1);
}

bool InRange(int goods, GoodsRange range) { return goods >= range.first && goods <= range.last; }

TEST(ShoppingList, EachLineTakesAGoodOfItsOwnRangeWhenEveryGoodIsStocked) {
  for (int draw = 0; draw < 50; ++draw) {
    const std::array<int, 5> listed = DrawShoppingList([](int) { return true; });
    for (size_t line = 0; line < listed.size(); ++line) EXPECT_TRUE(InRange(listed[line], kListRanges[line]));
  }
}

TEST(ShoppingList, OnlyStockedGoodsAreAskedForAndARangeWithoutAnyLendsItsLine) {
  // As the shelves stand while only a few goods have pictures: the last range has none.
  const std::set<int> stocked{0, 3, 16, 20, 24, 56, 89};
  for (int draw = 0; draw < 50; ++draw) {
    const std::array<int, 5> listed = DrawShoppingList([&](int goods) { return stocked.contains(goods); });
    // A set drops duplicates, so five entries left mean five different goods.
    EXPECT_EQ(std::set<int>(listed.begin(), listed.end()).size(), 5u) << "the five goods differ";
    for (const int goods : listed) EXPECT_TRUE(stocked.contains(goods)) << goods;
    // 24, 56 and 89 are the sole stocked goods of their ranges, which fixes the three middle
    // lines. The first and last lines therefore share 0, 3, 16 and 20.
    EXPECT_EQ(listed[1], 24);
    EXPECT_EQ(listed[2], 56);
    EXPECT_EQ(listed[3], 89);
  }
}

TEST(ShoppingList, WithNothingStockedTheRangesStillGiveAList) {
  const std::array<int, 5> listed = DrawShoppingList([](int) { return false; });
  // When nothing passes the stock test, the draw falls back on the ranges alone.
  for (size_t line = 0; line < listed.size(); ++line) EXPECT_TRUE(InRange(listed[line], kListRanges[line]));
}

}  // namespace
}  // namespace tt
