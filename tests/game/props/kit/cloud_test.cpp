#include "game/props/kit/cloud.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/goods/goods.h"
#include "support/support.h"

namespace tt {
namespace {

// A patch of sky from x 0 to 20, between heights 1 and 3.
class CloudPatch : public testing::Test {
 protected:
  CloudPatch() {
    Node& patch = Node::Create("sky");
    Node::Create("lrftItem", patch).SetLocalPosition({0, 1, 0});
    Node::Create("RightItem", patch).SetLocalPosition({20, 3, 0});
    sky = &patch.Add<Kux_RandomMoveMnag>();
  }
  Kux_RandomMoveMnag* sky = nullptr;
};

// Wherever it starts, a cloud goes at least 6 sideways and stays in its patch; with room on one side only, it goes
// that way whatever side was drawn, and from the middle it goes either way.
TEST_F(CloudPatch, EachFlightGoesAtLeastSixSidewaysAndTowardsTheRoom) {
  struct Case {
    float x;
    bool goesLeft, goesRight;
  };
  for (const Case& start : {Case{1, false, true}, Case{5.9f, false, true}, Case{10, true, true},
                            Case{14.1f, true, false}, Case{19, true, false}}) {
    SCOPED_TRACE(start.x);
    Random::Seed(7);
    bool wentLeft = false, wentRight = false;
    for (int i = 0; i < 200; ++i) {
      const Vec3 next = sky->MoveItem({start.x, 2, 0.5f});
      EXPECT_GE(std::abs(next.x - start.x), Kux_RandomMoveMnag::kLeastMove);
      EXPECT_GE(next.x, 0);
      EXPECT_LE(next.x, 20);
      EXPECT_GE(next.y, 1);
      EXPECT_LE(next.y, 3);
      EXPECT_EQ(next.z, 0.5f);
      (next.x < start.x ? wentLeft : wentRight) = true;
    }
    EXPECT_EQ(wentLeft, start.goesLeft);
    EXPECT_EQ(wentRight, start.goesRight);
  }
}

// A patch narrower than two flights leaves no room for a whole one on either side: the cloud then sails to the
// farther end, and never out of the patch.
TEST(CloudNarrowPatch, GoesToTheFartherEndAndStaysInside) {
  Node& patch = Node::Create("sky");
  Node::Create("lrftItem", patch).SetLocalPosition({0, 1, 0});
  Node::Create("RightItem", patch).SetLocalPosition({4, 1, 0});
  const Kux_RandomMoveMnag& sky = patch.Add<Kux_RandomMoveMnag>();
  struct Case {
    float x, endX;
  };
  for (const Case& start : {Case{0, 4}, Case{1, 4}, Case{3.5f, 0}, Case{4, 0}, Case{-3, 4}}) {
    SCOPED_TRACE(start.x);
    Random::Seed(3);
    for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(sky.MoveItem({start.x, 1, 0}).x, start.endX);
  }
  Random::Seed(3);
  bool wentLeft = false, wentRight = false;
  for (int i = 0; i < 50; ++i) {
    const float x = sky.MoveItem({2, 1, 0}).x;
    EXPECT_TRUE(x == 0 || x == 4) << x;
    (x < 2 ? wentLeft : wentRight) = true;
  }
  EXPECT_TRUE(wentLeft && wentRight) << "from the middle either end will do";
}

// A rider keeps it flying leg after leg; taken off, it stops and bobs up to just above where it last arrived.
TEST_F(CloudPatch, ARiderKeepsItFlyingAndOffItBobsAboveItsLastArrival) {
  Node& cloud = Node::Create("cloud", sky->node());
  cloud.SetLocalPosition({2, 2, 0});
  Vessel& seat = cloud.Add<Vessel>();
  Kux_RandomMoveItem& ride = cloud.Add<Kux_RandomMoveItem>();
  ride.InitAll();
  ride.Init_DoneData();
  StepSeconds(1);
  EXPECT_NEAR(cloud.LocalPosition().y, 2.125f, 0.13f) << "bobbing while empty";

  Node& rider = Node::Create("rider", cloud);
  Goods& sitter = rider.Add<Goods>();
  seat.onChildAdded(sitter);
  const Vec3 before = cloud.LocalPosition();
  StepSeconds(12);
  EXPECT_GE(std::abs(cloud.LocalPosition().x - before.x), 0.5f) << "it flies off";

  rider.Destroy();
  StepFrames(1);
  seat.onChildRemoved(Node::Create("gone").Add<Goods>());
  const float arrivedAt = ride.startY, stoppedAt = cloud.LocalPosition().x;
  float highest = -100;
  for (int i = 0; i < 60; ++i) {
    StepSeconds(0.05f);
    highest = std::max(highest, cloud.LocalPosition().y);
    EXPECT_EQ(cloud.LocalPosition().x, stoppedAt) << "it stops where it was";
  }
  EXPECT_NEAR(highest, arrivedAt + Kux_RandomMoveItem::kBob, 0.02f);
}

}  // namespace
}  // namespace tt
