#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/config/config_manager.h"
#include "game/core/enums/food_enums.h"

namespace tt {

/// One kind of food or drink.
struct FoodConfigModel : ConfigModel {
  RECORD(FoodConfigModel, ConfigModel, foodName, id, cid1, cid2, cidNames, stack, color, foodType, foodEatType, price)

  /// Whether this is what the two ingredients make, in either order.
  bool IsMadeOf(int first, int second) const {
    return cid1 > 0 && cid2 > 0 && ((cid1 == first && cid2 == second) || (cid1 == second && cid2 == first));
  }

  /// The number that combining knows it by; a negative one never combines.
  int16_t id = 0;
  int cid1 = 0, cid2 = 0;
  /// Not 0 when its cut pieces pile up.
  uint8_t stack = 0;
  /// Of its crumbs and its juice.
  Color color;
  FoodStateType foodType{};
  FoodEatType foodEatType{};
  float price = 0;
  // Notes for the author.
  std::string foodName, cidNames;
};

/// What a goods costs at the checkout.
struct SupermarketPanelConfigModel : IConfigModel {
  RECORD(SupermarketPanelConfigModel, IConfigModel, Name, Price, GoodsName)
  std::string Name;
  float Price = 0;
  std::string GoodsName;

  /// The price of goods by their GoodsPrefabName. Goods that the table lacks are logged and cost a little.
  static float PriceOf(std::string_view goodsName);
};

}  // namespace tt
