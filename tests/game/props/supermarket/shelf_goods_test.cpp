/*
 * Checks how a tap on a shelf is counted by its goods number, and how a drag pulls a copy of the
 * good off the shelf. The count is a plain function call, while the drags run on a stage: Press,
 * MoveTo and Release act on a stocked item, and the copies are then counted below the place. What
 * lies under the copy at release decides whether it stays.
 */
#include "game/props/supermarket/shelf_goods.h"

#include "engine/render/sprite_renderer.h"
#include "game/props/supermarket/market_cart.h"
#include "support/play_stage.h"

namespace tt {
namespace {

TEST(ShelfGoods, ATapIsCountedByTheRangeOfItsGood) {
  // The numbers sit at the edges of the ranges: 23 and 24 differ, as do 127 and 128. A kind can
  // own several ranges, since 24 and 112 are both meals with 49 and 109 of other kinds between
  // them. 138 has no event.
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, "超市水果蔬菜类的点击次数"},
      {23, "超市水果蔬菜类的点击次数"},
      {127, "超市水果蔬菜类的点击次数"},
      {24, "超市正餐类的点击次数"},
      {112, "超市正餐类的点击次数"},
      {49, "超市甜点面包类的点击次数"},
      {137, "超市甜点面包类的点击次数"},
      {88, "超市饮料类的点击次数"},
      {109, "超市零食类的点击次数"},
      {128, "超市零食类的点击次数"},
      {138, std::nullopt},
  };
  for (const auto& [goods, event] : cases) EXPECT_EQ(ShelfTapEvent(goods), event) << goods;
}

/// An apple on a shelf, at the origin, and a cart to the right.
class Shelf : public PlayStage {
 protected:
  Shelf() {
    Node& cart = AddBox("cart", {6, 0}, {2, 2});
    basket = cart.Add<SupermarketCarVessel>();
    basket->InitAll();
    StepFrames(1);
  }

  HuoJiaGoodsItem& Stock(GoodsPrefabName goods, Vec2 at = {0, 0}) {
    Node& node = AddBox("shelfGood", at, Vec2(0.5f));
    node.Add<SpriteRenderer>();
    HuoJiaGoodsItem& item = node.Add<HuoJiaGoodsItem>();
    item.goodsName = goods;
    StepFrames(1);
    return item;
  }
  size_t Copies() const { return place->GetAllBelow<BuyGoodsItem>().size(); }

  Ref<SupermarketCarVessel> basket;
};

TEST_F(Shelf, ATapPullsNothingAndADragPullsOneCopyThatLooksLikeTheShelfPicture) {
  HuoJiaGoodsItem& apple = Stock(GoodsPrefabName::elem_Shuiguo_1);
  const Vec2 middle = apple.node().Require<BoxCollider>().Bounds().Center();
  Press(middle);
  // A move of 0.1 is still a tap; the moves of 0.5 and more further down make a drag.
  MoveTo(middle + Vec2(0.1f, 0));
  Release();
  EXPECT_EQ(Copies(), 0u);

  Press(middle);
  MoveTo(middle + Vec2(0.5f, 0));
  MoveTo(middle + Vec2(2, 0));
  MoveTo(middle + Vec2(3, 0));
  ASSERT_EQ(Copies(), 1u);
  const BuyGoodsItem& copy = *place->GetAllBelow<BuyGoodsItem>().front();
  EXPECT_EQ(copy.goodsName, GoodsPrefabName::elem_Shuiguo_1);
  EXPECT_EQ(copy.selfSR->sprite, apple.theSR->sprite);
  EXPECT_EQ(copy.theBox->size, apple.theSR->LocalBounds().Size());
  EXPECT_EQ(apple.node().Position(), Vec3(0)) << "the shelf picture stays";

  // Let go with no cart under it, it is gone.
  Release();
  StepFrames(2);
  EXPECT_EQ(Copies(), 0u);
}

TEST_F(Shelf, ACopyLetGoOverTheCartStaysInIt) {
  HuoJiaGoodsItem& apple = Stock(GoodsPrefabName::elem_Shuiguo_1);
  const Vec2 middle = apple.node().Require<BoxCollider>().Bounds().Center();
  Press(middle);
  // Twelve moves of half a unit bring the copy to x = 6, the middle of the cart.
  for (float x = 0.5f; x <= 6; x += 0.5f) MoveTo(middle + Vec2(x, 0));
  Release();
  StepSeconds(1);
  EXPECT_EQ(Copies(), 1u);
  EXPECT_EQ(basket->childGoodss.size(), 1u);
}

}  // namespace
}  // namespace tt
