#pragma once

// The clothing store's till: the coffee shop's scanner on a boutique counter. Clothes, shoes and hats are priced as a
// shop assistant would guess them, each kind in its own band; anything else is read from its id as the coffee shop
// reads a cup.

#include <optional>
#include <string>

#include "game/props/till_scanner.h"

namespace tt {

class Human_CashRegister : public Qob_CoffeeSaoMiaoJi {
 public:
  COMPONENT(Human_CashRegister, Qob_CoffeeSaoMiaoJi)

  /// The store's own receipt.
  static constexpr int kReceiptId = 29452;

  /// The band of whole pounds that one kind of wear is priced in, both ends included.
  struct Band {
    int low, high;
  };
  static constexpr Band kClothesBand{60, 79}, kShoesBand{35, 59}, kHatBand{30, 59};
  /// The pennies of a guessed price, both ends included.
  static constexpr int kMaxPennies = 89;

  Human_CashRegister() { xpBaseID = kReceiptId; }

  /// A guessed price in the band, written as the display writes one.
  static std::string GuessPrice(Band band);

 protected:
  std::optional<std::string> PriceOf(const Goods& goods) const override;
};

}  // namespace tt
