/*
 * Checks the shop's rules as plain functions, without a scene: which fridge a character's goods go
 * to, where the character is sent afterwards, how a basket merges into stock, and which cart sizes
 * are counted.
 */
#include "game/menus/supermarket/purchase.h"

#include <gtest/gtest.h>

namespace tt::purchase {
namespace {

TEST(Purchase, EachCharacterShopsForItsOwnHomeAndOnlyThoseWhoLiveThereAreSentHome) {
  struct Case {
    int id;
    RoomNameType stock;
    std::optional<RoomNameType> home;
  };
  const Case cases[] = {
      {1, RoomNameType::CatHouse, RoomNameType::CatHouse},
      {2, RoomNameType::DogHouse1, RoomNameType::DogHouse1},
      {4, RoomNameType::RabbitHouse1, RoomNameType::RabbitHouse1},
      // One who lives in none of them files her goods in the cat's fridge and stays in the shop.
      {3, RoomNameType::CatHouse, std::nullopt},
      {7, RoomNameType::CatHouse, std::nullopt},
  };
  for (const Case& each : cases) {
    // The two answers agree for 1, 2 and 4. For 3 and 7 they part: there is a fridge but no home,
    // so neither function can replace the other.
    EXPECT_EQ(StockHomeOf(each.id), each.stock) << each.id;
    EXPECT_EQ(HomeOf(each.id), each.home) << each.id;
  }
}

TEST(Purchase, BuyingAddsToTheLinesAlreadyInStockAndAppendsNewOnesInTheOrderBought) {
  OrderedMap<int, std::vector<MarketGoodsInfo>> stock;
  stock[static_cast<int>(RoomNameType::CatHouse)] = {{.theName = GoodsPrefabName::compose_Cai_2, .num = 2}};
  // The basket holds one compose_Cai_2 and three elem_Shuiguo_1. The first raises the existing
  // line from 2 to 3; the second gets a single new line of 3 behind it, though its pieces were not
  // bought in a row.
  FileInStock(stock, RoomNameType::CatHouse,
              {GoodsPrefabName::elem_Shuiguo_1, GoodsPrefabName::compose_Cai_2, GoodsPrefabName::elem_Shuiguo_1,
               GoodsPrefabName::elem_Shuiguo_1});
  const std::vector<MarketGoodsInfo>& lines = stock[static_cast<int>(RoomNameType::CatHouse)];
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].theName, GoodsPrefabName::compose_Cai_2);
  EXPECT_EQ(lines[0].num, 3);
  EXPECT_EQ(lines[1].theName, GoodsPrefabName::elem_Shuiguo_1);
  EXPECT_EQ(lines[1].num, 3);
  EXPECT_EQ(lines[1].theType, 0);
  // Another home's fridge is not touched.
  EXPECT_FALSE(stock.contains(static_cast<int>(RoomNameType::DogHouse1)));
}

TEST(Purchase, OnlyTheCartSizesTheAnalyticsNameAreCounted) {
  for (const int counted : {5, 6, 7, 8, 9, 10, 15, 20}) EXPECT_TRUE(IsCountedCartSize(counted)) << counted;
  // 4 and 11 lie just outside the unbroken run from 5 to 10, and 19 just below 20.
  for (const int other : {1, 4, 11, 12, 19}) EXPECT_FALSE(IsCountedCartSize(other)) << other;
}

}  // namespace
}  // namespace tt::purchase
