/*
 * Places colliders on nodes and asks the physics directly, by ray, point and overlap, without
 * stepping a frame.
 */
#include "engine/physics/physics.h"

#include "support/support.h"

namespace tt {
namespace {

template <class T>
T& Place(const char* name, Vec3 position) {
  Node& node = Node::Create(name);
  node.SetPosition(position);
  return node.Add<T>();
}

TEST(Physics, ARayListsWhatItStartsInFrontFirstAndThenTheRestByDistance) {
  // The ray meets the floor at the corner its two edges share, yet lists it once. The three boxes
  // holding the start come first at distance 0, ordered by depth and then latest first.
  Place<EdgeCollider>("floor", {0, -4, 0}).points = {{-5, 0}, {0, 0}, {5, 1}};
  Place<CircleCollider>("ball", {0, -2, 0});
  Place<BoxCollider>("near", {0, 0, -1});
  Place<BoxCollider>("earlier", {0, 0, 0});
  Place<BoxCollider>("later", {0, 0, 0});
  Place<BoxCollider>("above", {0, 3, 0});
  Place<BoxCollider>("off", {0, 0, 0}).SetEnabled(false);

  std::string met;
  for (const RayHit& hit : Physics::RaycastAll({0, 0}, Physics::kDown)) {
    met += fmt::format("{} {:.1f}, ", hit.node().Name(), hit.distance);
  }
  EXPECT_EQ(met, "near 0.0, later 0.0, earlier 0.0, ball 1.5, floor 4.0, ");
  EXPECT_EQ(Physics::RaycastAll({0, 0}, {0, 0}).size(), 3u);
  // Within a length of 2 the floor, 4 away, drops out.
  EXPECT_EQ(Physics::RaycastAll({0, 0}, Physics::kDown, 2).size(), 4u);
}

TEST(Physics, ShapesFollowATurnedAndMirroredNode) {
  BoxCollider& plank = Place<BoxCollider>("plank", {0, 0, 0});
  plank.size = {2, 0.2f};
  plank.offset = {1, 0};
  // Mirroring comes before turning: the offset (1, 0) becomes (-1, 0), then about (-0.7, -0.7), so
  // the plank runs from the origin to about (-1.4, -1.4).
  plank.node().SetLocalScale({-1, 1, 1});
  plank.node().SetLocalAngles({0, 0, 45});
  EXPECT_TRUE(plank.OverlapPoint({-1, -1}));
  EXPECT_FALSE(plank.OverlapPoint({-1, 0}));
  EXPECT_TRUE(plank.Bounds().Contains({-1, 0}));

  CircleCollider& ball = Place<CircleCollider>("ball", {-1.4f, 0, 0});
  EXPECT_FALSE(plank.Overlaps(ball));
  ball.radius = 1;
  EXPECT_TRUE(plank.Overlaps(ball));
  ball.radius = 9;  // swallows it: no edges cross
  EXPECT_TRUE(plank.Overlaps(ball));
}

}  // namespace
}  // namespace tt
