/*
 * Checks that changing a node's parent keeps it where it is seen, under turned, mirrored and
 * zero-scaled parents, and that a node cannot be put below its own child.
 */
#include "engine/scene/node.h"

#include "support/support.h"

namespace tt {
namespace {

TEST(Node, ChangingParentLeavesANodeWhereItIsSeen) {
  // In each case x and y are scaled alike apart from sign. Uneven scaling under a turned child
  // would shear it, which position, angles and scale cannot express.
  const std::pair<Vec3, Vec3> anglesAndScales[] = {
      {{0, 0, 30}, {2, 2, 1}}, {{0, 0, 30}, {-1, 1, 1}}, {{0, 180, 20}, {1, 1, 1}}, {{40, 70, 200}, {3, -3, 3}}};
  for (const auto& [angles, scale] : anglesAndScales) {
    Node &parent = Node::Create("parent"), &child = Node::Create("child");
    parent.SetLocalPosition({4, -1, 2});
    parent.SetLocalAngles(angles);
    parent.SetLocalScale(scale);
    child.SetLocalPosition({1, 2, 3});
    child.SetLocalAngles({0, 0, 50});
    const Vec3 corner = child.ToWorld({1, 0.5f, 0});
    child.SetParent(parent);
    EXPECT_LT(glm::distance(child.ToWorld({1, 0.5f, 0}), corner), 1e-4f);
    child.SetParent({});
    EXPECT_LT(glm::distance(child.LocalAngles(), Vec3(0, 0, 50)), 1e-2f);
    EXPECT_LT(glm::distance(child.LocalScale(), Vec3(1)), 1e-4f);
  }
}

TEST(Node, AParentScaledToNothingDoesNotPoisonItsChild) {
  Node &parent = Node::Create("parent"), &child = Node::Create("child");
  parent.SetLocalScale(Vec3(0));
  child.SetPosition({1, 2, 3});
  child.SetParent(parent);
  parent.SetLocalScale(Vec3(1));
  // Under a zero scale the child's local position falls to zero, but its local scale stays 1, so
  // no infinity or NaN remains once the parent is scaled back.
  EXPECT_EQ(child.ToWorld({1, 1, 0}), Vec3(1, 1, 0));
  EXPECT_THROW(parent.SetParent(child), Error);
}

}  // namespace
}  // namespace tt
