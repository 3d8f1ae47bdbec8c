#include "game/goods/food.h"

#include "engine/core/value.h"
#include "engine/scene/template.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using FoodTest = PlayStage;

// A place's own food has an id outside the food table, so its template is the only place its row can come from.
TEST_F(FoodTest, AFoodWithoutARowOfItsOwnTakesTheOneItsTemplateSets) {
  Node& node = Template::FromValue(ParseJson(R"({"name": "kelpBun", "components": [
    {"type": "BoxCollider", "size": [1, 1]},
    {"type": "Food", "foodInfo": {"id": 41, "color": "#2E8B57", "foodEatType": "animal", "stack": 1}}]})"))
                   ->Instantiate(place);
  Food& bun = node.Require<Food>();
  bun.InitAll();
  EXPECT_EQ(bun.foodInfo().id, 41);
  EXPECT_EQ(bun.foodInfo().color, Color::FromHex("#2E8B57"));
  EXPECT_EQ(bun.GetFoodEatType(), FoodEatType::animal);
  // What the template leaves out keeps a plain food's defaults.
  EXPECT_EQ(bun.foodInfo().foodType, FoodStateType::other);
  EXPECT_TRUE(bun.pileVessel) << "a stacking row gives it a place for the next piece";

  EXPECT_EQ(AddGoods<Food>({3, 0}).GetFoodEatType(), FoodEatType::both) << "a food with neither eats as any food";
}

}  // namespace
}  // namespace tt
