#include "game/props/restaurant_bed.h"

#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using RestaurantBed = PlayStage;

// A small sleeper (scaled below 0.9) lies on the pillow, higher than a grown one by `haitongPosY`.
TEST_F(RestaurantBed, ASmallSleeperLiesHigherOnThePillow) {
  auto& bed = AddVessel<Kux_BedVessel>({0, 0}, {4, 1});
  Node::Create("pillow", bed.node()).SetLocalPosition({1.5f, 0.2f, 0});
  Goods& grown = AddGoods({5, kGroundY});
  Goods& small = AddGoods({7, kGroundY});
  small.node().SetLocalScale(Vec3(0.8f));
  EXPECT_EQ(bed.LyingSpot(grown), Vec3(1.5f, 0.2f, 0));
  EXPECT_EQ(bed.LyingSpot(small), Vec3(1.5f, 0.7f, 0));
}

}  // namespace
}  // namespace tt
