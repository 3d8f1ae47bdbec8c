#include "game/props/supermarket/checkout_belt.h"

#include <cmath>

#include "support/play_stage.h"

namespace tt {
namespace {

/// A flat belt from x -4 to 4 on the line y 0, ending on a strip from x 5 to 6, and a tray to end in.
class CheckoutBelt : public PlayStage {
 protected:
  CheckoutBelt() {
    tray = &AddVessel({8, -2.5f}, {4, 1}, _MyTitleEnum::shelf);
    belt = &AddVessel<ChuanSongDaiVessel>({0, 0}, {10, 2}, _MyTitleEnum::shelf);
    for (float x : {-4.f, 0.f, 4.f}) belt->posArr.emplace_back(Mark(x));
    belt->endPos1 = Mark(5);
    belt->endPos2 = Mark(6);
    belt->targetVessel = tray;
  }

  Ref<Node> Mark(float x) {
    Node& mark = Node::Create("mark", belt->node());
    mark.SetLocalPosition({x, 0, 0});
    return mark;
  }

  /// Lets go of a goods at that local point of the belt.
  Goods& DropAt(Vec2 at) {
    Goods& goods = AddGoods(Vec2(belt->node().Position()) + at);
    belt->InVessel(goods, goods.pos());
    return goods;
  }

  Vessel* tray = nullptr;
  ChuanSongDaiVessel* belt = nullptr;
};

TEST_F(CheckoutBelt, AGoodOnTheBeltBouncesOntoItThenRidesEveryLaterWaypointAtASteadySpeedOutOfReach) {
  Goods& goods = DropAt({-2, 0.6f});
  StepSeconds(0.5f);
  EXPECT_NEAR(goods.localPos().y, 0, 0.02f);
  EXPECT_NEAR(goods.localPos().x, -2, 0.02f);
  // Two units a second with the default speed.
  StepSeconds(1);
  EXPECT_NEAR(goods.localPos().x, 0, 0.05f);
  StepSeconds(1);
  EXPECT_NEAR(goods.localPos().x, 2, 0.05f);
  EXPECT_FALSE(goods.canTouch);
  EXPECT_TRUE(goods.CanTouchUnlocked());

  StepSeconds(2);
  EXPECT_EQ(goods.parentVessel.get(), tray);
  EXPECT_TRUE(goods.canTouch);
}

TEST_F(CheckoutBelt, AGoodLeftOfTheBeltStartsWhereItLiesAndHeadsStraightForTheSecondWaypoint) {
  Goods& goods = DropAt({-5, 0.8f});
  StepSeconds(0.5f);
  EXPECT_NEAR(goods.localPos().x, -5, 0.02f);
  EXPECT_NEAR(goods.localPos().y, 0.8f, 0.02f);
  // Halfway to the second waypoint, it is halfway down to the belt's line.
  const float halfway = glm::length(Vec2(5, 0.8f)) / 2;
  StepSeconds(halfway * belt->speedNum);
  EXPECT_NEAR(goods.localPos().x, -2.5f, 0.05f);
  EXPECT_NEAR(goods.localPos().y, 0.4f, 0.05f);
}

TEST_F(CheckoutBelt, AGoodDroppedPastTheEndHopsUpOneUnitThenSlidesToItsLandingSpot) {
  Goods& goods = DropAt({4.5f, 0.3f});
  StepSeconds(0.36f);
  EXPECT_NEAR(goods.localPos().y, 1, 0.02f);
  EXPECT_NEAR(goods.localPos().x, 4.5f, 0.02f);
  StepSeconds(0.36f);
  EXPECT_NEAR(goods.localPos().y, 0, 0.02f);
  EXPECT_FALSE(goods.canTouch);
  StepSeconds(1);
  EXPECT_EQ(goods.parentVessel.get(), tray);
  EXPECT_TRUE(goods.canTouch);
}

TEST_F(CheckoutBelt, ALandingSpotStraightAfterTheLastWaypointStillGivesTheHopAPlaceToLand) {
  belt->endPos1->SetLocalPosition({4, 0.5f, 0});
  belt->endPos2->SetLocalPosition({4, 0.5f, 0});
  Goods& goods = DropAt({4.5f, 0.3f});
  StepSeconds(0.36f);
  EXPECT_NEAR(goods.localPos().x, 4, 0.02f);
  EXPECT_NEAR(goods.localPos().y, 1, 0.02f);
  StepSeconds(2);
  EXPECT_EQ(goods.parentVessel.get(), tray);
  EXPECT_TRUE(std::isfinite(goods.pos().x) && std::isfinite(goods.pos().y));
}

}  // namespace
}  // namespace tt
