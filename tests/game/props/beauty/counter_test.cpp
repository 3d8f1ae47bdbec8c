#include "game/props/beauty/counter.h"

#include "game/goods/toys.h"
#include "support/play_stage.h"

namespace tt {
namespace {

/// A belt from x -2 to 1, whose goods stop at its right end and leave at its left, into a basket beside it.
class ScanningBelt : public PlayStage {
 protected:
  ScanningBelt() {
    basket = &AddVessel({-4, 0}, {1, 1}, _MyTitleEnum::shelf);
    belt = &AddVessel<TevSaoMiaoVessel>({0, 0}, {4, 1}, _MyTitleEnum::shelf);
    belt->line1 = Mark(-0.5f);
    belt->line2 = Mark(1);
    belt->left = Mark(-2);
    belt->middle = Mark(-0.5f);
    belt->right = Mark(1);
    belt->dropright = Mark(0.9f);
    belt->dropleft = Mark(-1.9f);
    belt->targetvessel = basket;
  }

  Ref<Node> Mark(float x) {
    Node& mark = Node::Create("mark", belt->node());
    mark.SetLocalPosition({x, 0, 0});
    return mark;
  }

  Goods& Drop(std::string name = "goods") {
    Goods& goods = AddGoods<Toys>({0, 0.5f});
    goods.node().SetName(std::move(name));
    belt->InVessel(goods, goods.pos());
    return goods;
  }

  Vessel* basket = nullptr;
  TevSaoMiaoVessel* belt = nullptr;
};

TEST_F(ScanningBelt, GoodsRideOutOfReachPastTheLinesIntoTheBasketAndTheBeltIsFreeOnceTheFirstLineIsBack) {
  Goods& goods = Drop();
  EXPECT_TRUE(belt->ismoving);
  EXPECT_FALSE(goods.canTouch);
  // Locked, not switched off: a save in the middle of the ride leaves it free for the next visit.
  EXPECT_TRUE(goods.CanTouchUnlocked());
  // Onto the belt's right end in 0.3 s, then 2.8 units in 3 s.
  StepSeconds(0.3f);
  EXPECT_NEAR(goods.pos().x, 0.9f, 0.03f);

  Goods& second = AddGoods<Toys>({0, 0.5f});
  EXPECT_FALSE(belt->CanInVessel(second));
  StepSeconds(1.5f);
  EXPECT_NEAR(goods.pos().x, -0.5f, 0.05f);
  EXPECT_NEAR(belt->line1->Position().x, -1.25f, 0.05f);

  StepSeconds(1.6f);
  EXPECT_FALSE(belt->ismoving);
  EXPECT_EQ(goods.parentVessel.get(), basket);
  EXPECT_TRUE(goods.canTouch);
  EXPECT_NEAR(belt->line1->Position().x, -0.5f, 0.01f);
  EXPECT_NEAR(belt->line2->Position().x, 1, 0.01f);
  EXPECT_TRUE(belt->CanInVessel(second));
}

TEST_F(ScanningBelt, PaperIsNeverScanned) {
  for (const char* name : {"paperReceipt", "tissue_paper", "paper"}) {
    Goods& goods = AddGoods<Toys>({0, 0.5f});
    goods.node().SetName(name);
    EXPECT_FALSE(belt->CanInVessel(goods)) << name;
  }
}

TEST_F(ScanningBelt, EachKindKeepsOnePriceForTheVisitBetweenOneAnd999) {
  const int lipstick = belt->PriceOf(4101);
  for (int kind = 1; kind <= 200; ++kind) {
    const int price = belt->PriceOf(kind);
    EXPECT_GE(price, 1);
    EXPECT_LE(price, 999);
  }
  EXPECT_EQ(belt->PriceOf(4101), lipstick);
}

}  // namespace
}  // namespace tt
