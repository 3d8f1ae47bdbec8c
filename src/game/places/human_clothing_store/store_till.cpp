#include "game/places/human_clothing_store/store_till.h"

#include "engine/core/random.h"
#include "game/goods/head_wear.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/floor_wear.h"

namespace tt {

DEFINE_TYPE(Human_CashRegister);

std::string Human_CashRegister::GuessPrice(Band band) {
  // Pennies are written without a leading zero, as every price on the display is.
  return std::to_string(Random::Range(band.low, band.high + 1)) + "." +
         std::to_string(Random::Range(0, kMaxPennies + 1));
}

std::optional<std::string> Human_CashRegister::PriceOf(const Goods& goods) const {
  // Worn clothes first: a garment that is also headwear is priced as clothes.
  if (dynamic_cast<const FloorClothes*>(&goods)) return GuessPrice(kClothesBand);
  if (dynamic_cast<const FloorShoes*>(&goods)) return GuessPrice(kShoesBand);
  if (dynamic_cast<const TouShi*>(&goods)) return GuessPrice(kHatBand);
  return Base::PriceOf(goods);
}

}  // namespace tt
