/*
 * Checks assorted supermarket props: a toy cart that turns with the finger, a cabinet that locks
 * its contents while shut, bags with their vessels, and a food package with no matching row. The
 * cart is driven by simulated touches; the others are called directly.
 */
#include "game/props/supermarket/market_props.h"

#include "support/play_stage.h"

namespace tt {
namespace {

using SupermarketProps = PlayStage;

TEST_F(SupermarketProps, ACartTurnsOnlyOnceTheFingerHasGoneFarEnoughTheOtherWayAndKeepsItsFacing) {
  ShoppingCartToy& cart = AddGoods<ShoppingCartToy>({0, -3});
  Press({0, -2.5f});
  MoveTo({0.5f, -2.5f});
  MoveTo({0.6f, -2.5f});
  EXPECT_GT(cart.localScale().x, 0);
  // Back by less than the turning distance since it last turned: it still faces right.
  MoveTo({0.56f, -2.5f});
  EXPECT_GT(cart.localScale().x, 0);
  // From 0.6 the finger is now 0.07 back. This step of 0.03 is shorter than the 0.04 before it,
  // which did not turn the cart, so the distance adds up over several moves.
  MoveTo({0.53f, -2.5f});
  // While held, the cart is drawn at 1.2 times its size, and the minus sign is its facing.
  EXPECT_FLOAT_EQ(cart.localScale().x, -1.2f);
  MoveTo({0.1f, -2.5f});
  Release();
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(cart.localScale().x, -1);
  // The facing must be in defScale as well, or settling back to it after release would turn the
  // cart round again.
  EXPECT_FLOAT_EQ(cart.defScale.x, -1);
}

TEST_F(SupermarketProps, AShutCabinetsContentsTakeNoTouchAndItsInnerVesselsNothingUntilItOpens) {
  Node& node = AddBox("cabinet", {0, -3}, {3, 2});
  Node& stuff = Node::Create("Stuff", node);
  Toys& food = AddGoods<Toys>({0, -2.5f});
  // The contents go below Stuff before the cabinet is initialised, so that it finds them there
  // when it sets its shut state.
  food.node().SetParent(stuff);
  Vessel& inside = AddVessel({0, -2}, {2, 1}, _MyTitleEnum::shelf);
  inside.node().SetParent(stuff);
  SpineChuZi& cabinet = node.Add<SpineChuZi>();
  cabinet.InitAll();
  cabinet.Init_DoneData();
  EXPECT_FALSE(food.canTouch);
  EXPECT_FALSE(food.canClick);
  EXPECT_FALSE(inside.canUseVessel);

  cabinet.ChangeState(true, false);
  EXPECT_TRUE(food.canTouch);
  EXPECT_TRUE(food.canClick);
  EXPECT_TRUE(inside.canUseVessel);
}

TEST_F(SupermarketProps, NoBagGoesIntoABagAndTheRackTakesOnlyBags) {
  GouWuDaiToy& bag = AddGoods<GouWuDaiToy>({0, -3});
  Toys& toy = AddGoods<Toys>({2, -3});
  // Both vessels have the same title, so their different answers come from their own types.
  GouWuDaiGoodsVessel& inside = AddVessel<GouWuDaiGoodsVessel>({6, 0}, {2, 2}, _MyTitleEnum::shelf);
  GouWuDaiVessel& rack = AddVessel<GouWuDaiVessel>({-6, 0}, {2, 2}, _MyTitleEnum::shelf);
  EXPECT_FALSE(inside.CanInVessel(bag));
  EXPECT_TRUE(inside.CanInVessel(toy));
  EXPECT_TRUE(rack.CanInVessel(bag));
  EXPECT_FALSE(rack.CanInVessel(toy));
}

TEST_F(SupermarketProps, APackageOfAFoodThatNoRowNamesSaysSoAndStaysShut) {
  PackageFood& package = AddGoods<PackageFood>({0, -3});
  package.foodName = "seaweedCrackers";
  {
    // The scope ends right after the click, so the expected message has to come from the click
    // itself.
    ExpectedError error("没有找到对应食物信息");
    package.onTouchClick();
  }
  EXPECT_TRUE(package.node().ActiveInHierarchy());
}

}  // namespace
}  // namespace tt
