#include "game/places/human_clothing_store/store_till.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/head_wear.h"
#include "game/places/human_clothing_store/turtle_props.h"
#include "game/wardrobe/floor_clothes.h"
#include "game/wardrobe/floor_wear.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// The till, with its price open to the test.
class OpenTill : public Human_CashRegister {
 public:
  using Human_CashRegister::PriceOf;
};

class StoreTill : public PlayStage {
 protected:
  static constexpr int kBagId = 29454;

  /// The store's bag, listing these turtles.
  TurtleToyBag& Bag(std::vector<int> turtles) {
    TurtleToyBag& bag = *SpawnManager::CreateObject(kBagId, place, Vec3(0)).Get<TurtleToyBag>();
    bag.ints = std::move(turtles);
    StepFrames(1);
    return bag;
  }

  /// Whether every price guessed for this goods lies in the band, written as whole pounds, a point and its pennies.
  static void ExpectPricedIn(const Goods& goods, Human_CashRegister::Band band) {
    const OpenTill till;
    for (int draw = 0; draw < 200; ++draw) {
      const std::optional<std::string> price = till.PriceOf(goods);
      ASSERT_TRUE(price);
      const size_t point = price->find('.');
      ASSERT_NE(point, std::string::npos) << *price;
      const int pounds = std::stoi(price->substr(0, point)), pennies = std::stoi(price->substr(point + 1));
      EXPECT_GE(pounds, band.low) << *price;
      EXPECT_LE(pounds, band.high) << *price;
      EXPECT_GE(pennies, 0) << *price;
      EXPECT_LE(pennies, Human_CashRegister::kMaxPennies) << *price;
      EXPECT_EQ(price->substr(point + 1), std::to_string(pennies)) << "pennies have no leading zero: " << *price;
    }
  }
};

TEST_F(StoreTill, GuessesAPriceOfEachKindOfWearInItsOwnBand) {
  Random::Seed(7);
  ExpectPricedIn(AddGoods<FloorClothes>(Vec2(0, 0)), Human_CashRegister::kClothesBand);
  ExpectPricedIn(AddGoods<FloorShoes>(Vec2(2, 0)), Human_CashRegister::kShoesBand);
  ExpectPricedIn(AddGoods<TouShi>(Vec2(4, 0)), Human_CashRegister::kHatBand);
}

TEST_F(StoreTill, ReadsAnythingElseFromItsIdAsTheCoffeeShopDoes) {
  const Goods& teddy = SpawnTeddy(Vec2(0, 0));
  EXPECT_EQ(OpenTill().PriceOf(teddy), Qob_CoffeeSaoMiaoJi::PriceFor(teddy.saveEntity().id().baseId));
}

TEST_F(StoreTill, ABagOpensOnlyIntoATurtleThatItLists) {
  // A bag listed with fewer than six turtles draws among those it has; one with none stays shut.
  TurtleToyBag& empty = Bag({});
  EXPECT_FALSE(empty.Open());
  EXPECT_TRUE(empty.node().ActiveInHierarchy());

  Random::Seed(3);
  for (int bagNumber = 0; bagNumber < 8; ++bagNumber) {
    TurtleToyBag& bag = Bag({kTeddyId});
    const Ref<Goods> turtle = bag.Open();
    ASSERT_TRUE(turtle);
    EXPECT_EQ(turtle->saveEntity().id().baseId, kTeddyId);
    EXPECT_FALSE(turtle->node().IsInside(bag.node())) << "the turtle would go back to the pool with its bag";
    EXPECT_TRUE(turtle->node().ActiveInHierarchy());
  }
}

}  // namespace
}  // namespace tt
