/*
 * Defines the food and goods row types, and prices goods by a linear search of their table in
 * which the first row with a matching Name wins.
 */
#include "game/core/config/food_config.h"

#include "engine/core/log.h"

namespace tt {

DEFINE_TYPE(FoodConfigModel);
DEFINE_TYPE(SupermarketPanelConfigModel);

float SupermarketPanelConfigModel::PriceOf(std::string_view goodsName) {
  constexpr float kUnlistedPrice = 1.23f;
  const auto rows = ConfigManager::GetConfigModels<SupermarketPanelConfigModel>();
  if (const SupermarketPanelConfigModel* row = rows.Find(&SupermarketPanelConfigModel::Name, goodsName)) {
    return row->Price;
  }
  Log::Error("商品价格没找到:{}", goodsName);
  return kUnlistedPrice;
}

}  // namespace tt
