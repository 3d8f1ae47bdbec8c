/*
 * Checks how the till turns an id into a price text.
 */
#include "game/props/till_scanner.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(TillScanner, PricesAnIdAsMoneyAndLeavesALongOneToTheDisplay) {
  // Up to 9999 the parts are id / 100 and id % 100 without padding, so 1205 reads 12.5. Five
  // digits use id / 1000, so 13541 reads 13.41.
  const struct {
    int id;
    std::optional<std::string> price;
  } cases[]{
      {0, "0.0"},      {42, "0.42"},    {-7, "0.-7"},     {99, "0.99"},     {100, "1.0"},     {1205, "12.5"},
      {9999, "99.99"}, {10000, "10.0"}, {13541, "13.41"}, {13558, "13.58"}, {99999, "99.99"}, {100000, std::nullopt},
  };
  for (const auto& [id, price] : cases) EXPECT_EQ(Qob_CoffeeSaoMiaoJi::PriceFor(id), price) << id;
}

}  // namespace
}  // namespace tt
