/*
 * Builds small scenes of bodies and colliders, lets game time pass and checks where things end up
 * and what contacts were reported. A body takes its shapes from the colliders on its node and
 * moves that node as it is simulated. Positions are compared with a small tolerance where a body
 * comes to rest, but exactly where nothing may have moved it.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "support/support.h"

namespace tt {
namespace {

/// A static floor along y = 0, as wide as a screen.
RigidBody& Floor() {
  Node& node = Node::Create("floor");
  node.Add<EdgeCollider>().points = {{-10, 0}, {10, 0}};
  RigidBody& body = node.Add<RigidBody>();
  body.type = BodyType::Static;
  return body;
}

// The type is left at its default, which falls; a ball at rest on the floor has its centre one
// radius above it.
RigidBody& Ball(Vec2 at, float radius = 0.5f) {
  Node& node = Node::Create("ball");
  node.SetPosition({at, 0});
  node.Add<CircleCollider>().radius = radius;
  return node.Add<RigidBody>();
}

TEST(RigidBody, ABoxFallsAndComesToRestOnTheFloor) {
  Floor();
  Node& crate = Node::Create("crate");
  crate.SetPosition({0, 5, 2});
  crate.SetLocalAngles({0, 0, 30});
  crate.Add<BoxCollider>().size = {1, 1};
  RigidBody& body = crate.Add<RigidBody>();

  StepSeconds(0.5);
  EXPECT_LT(body.Velocity().y, -3) << "it falls";
  StepSeconds(4);
  EXPECT_TRUE(body.IsAsleep());
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f) << "flat on a side, whatever it landed on";
  // Adding 1 before taking the remainder keeps angles just under a quarter turn from looking far
  // off: 89.8 gives 0.8, near 1, where the bare remainder would be 89.8, far from 0.
  EXPECT_NEAR(std::fmod(crate.Angles().z + 1, 90.f), 1, 0.5f);
  EXPECT_EQ(crate.Position().z, 2) << "its depth is its own";
}

TEST(RigidBody, ABallRollsDownASlope) {
  Node& slope = Node::Create("slope");
  // The surface falls by 3 over a width of 12, so under the ball at x = -4 it is 2.5 high and the
  // ball starts just clear of it.
  slope.Add<PolygonCollider>().points = {{-6, 3}, {-6, 0}, {6, 0}};
  slope.Add<RigidBody>().type = BodyType::Static;
  RigidBody& ball = Ball({-4, 3}, 0.3f);

  StepSeconds(1);
  EXPECT_GT(ball.node().Position().x, -3.5f);
  // Angles are counted anticlockwise from 0 to 360, so a small clockwise turn of 10 degrees reads
  // as 350.
  EXPECT_GT(ball.node().Angles().z, 180) << "it turns clockwise as it rolls to the right";
}

TEST(RigidBody, TellsEachBodyOnceOfATouchUntilTheTwoPart) {
  RigidBody& floor = Floor();
  RigidBody& ball = Ball({0, 2});
  ball.bounciness = 0.6f;
  std::vector<std::string> heard;
  floor.onContact.Add(Forever(),
                      [&](const Contact& contact) { heard.push_back("floor felt " + contact.other->node().Name()); });
  ball.onContact.Add(Forever(), [&](const Contact& contact) {
    EXPECT_FALSE(contact.touchesTrigger);
    heard.push_back("ball felt " + contact.other->node().Name());
  });

  // The centre falls from 2 to 0.5, which fits in this time; the 0.3 seconds after it end before
  // the ball lands again.
  StepSeconds(0.62);
  EXPECT_EQ(heard, (std::vector<std::string>{"floor felt ball", "ball felt floor"}));
  heard.clear();
  StepSeconds(0.3);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "still touching, or in the air after a bounce";
  StepSeconds(3);
  // One bounce makes two entries, one from each body.
  EXPECT_GE(heard.size(), 2u) << "each bounce is a new touch";
  heard.clear();
  StepSeconds(2);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "lying on it";
}

TEST(RigidBody, ATriggerIsFeltAndPushesNothing) {
  Node& gate = Node::Create("gate");
  gate.SetPosition({0, 2, 0});
  BoxCollider& sensor = gate.Add<BoxCollider>();
  sensor.size = {4, 0.2f};
  sensor.SetTrigger(true);
  RigidBody& gateBody = gate.Add<RigidBody>();
  gateBody.type = BodyType::Static;
  Floor();
  RigidBody& ball = Ball({0, 4});
  int felt = 0;
  gateBody.onContact.Add(Forever(), [&](const Contact& contact) {
    EXPECT_EQ(&contact.own->node(), &gate);
    // Adds 1 only for a contact that involves a trigger, so the solid landing further down leaves
    // the count alone.
    felt += contact.touchesTrigger;
  });

  StepSeconds(3);
  EXPECT_EQ(felt, 1);
  EXPECT_NEAR(ball.node().Position().y, 0.5f, 0.02f) << "through the trigger onto the floor";

  // Solid again, it holds the next one up.
  sensor.SetTrigger(false);
  RigidBody& second = Ball({0, 4});
  StepSeconds(2);
  // The gate's top is at 2 + 0.1, and the ball's radius adds 0.5.
  EXPECT_NEAR(second.node().Position().y, 2.6f, 0.02f);
  EXPECT_EQ(felt, 1);
}

TEST(RigidBody, LayersThatABodyExcludesArePassedThrough) {
  RigidBody& floor = Floor();
  floor.layer = 2;
  RigidBody& ghost = Ball({-2, 2});
  // Bit 2 stands for layer 2, the floor's. It is enough that one of the two bodies excludes the
  // other.
  ghost.excludeLayers = 0b100;
  RigidBody& ball = Ball({2, 2});
  ball.layer = 6;

  StepSeconds(2);
  EXPECT_LT(ghost.node().Position().y, -5);
  EXPECT_NEAR(ball.node().Position().y, 0.5f, 0.02f);
}

TEST(RigidBody, GoesWithItsNode) {
  Floor();
  RigidBody& ball = Ball({0, 3});
  Node& held = Node::Create("holder");
  ball.node().SetParent(held);
  ball.node().Add<CircleCollider>().radius = 0.2f;  // a second shape joins the first, nothing breaks

  // Inactive, it is out of the world and stays where it was.
  held.SetActive(false);
  StepSeconds(1);
  EXPECT_EQ(ball.node().Position().y, 3);
  held.SetActive(true);

  // Moved by its parent, it goes along and keeps falling from there.
  StepSeconds(0.2);
  // The parent is still at the origin here, so this height is also the one within the parent, and
  // moving the parent up by 10 should give 10 plus it, less one more step of falling.
  const float fallen = ball.node().Position().y;
  held.SetPosition({5, 10, 0});
  StepFrames(1);
  EXPECT_NEAR(ball.node().Position().x, 5, 0.01f);
  EXPECT_NEAR(ball.node().Position().y, 10 + fallen - 0.02f, 0.05f);
  EXPECT_LT(ball.Velocity().y, -1.5f) << "with its speed";

  const int bodies = Physics::BodyCount();
  held.Destroy();
  StepFrames(1);
  EXPECT_EQ(Physics::BodyCount(), bodies - 1);
}

TEST(RigidBody, WhatSleptOnABodyFallsWhenItGoes) {
  Floor();
  Node& shelf = Node::Create("shelf");
  shelf.SetPosition({0, 2, 0});
  shelf.Add<BoxCollider>().size = {2, 0.2f};
  shelf.Add<RigidBody>().type = BodyType::Static;
  RigidBody& ball = Ball({0, 3});
  StepSeconds(3);
  ASSERT_TRUE(ball.IsAsleep());

  // A sleeping body is not moved until something wakes it, so taking the shelf away has to wake
  // the ball, or it would hang in the air.
  shelf.SetActive(false);
  StepSeconds(2);
  EXPECT_NEAR(ball.node().Position().y, 0.5f, 0.02f);
}

TEST(RigidBody, StepsAreOfOneLengthHoweverFastTheGameRuns) {
  // Gives the steps taken and the distance fallen by a fresh ball. The scale is shared by the
  // whole game, so it is set back to 1 before returning.
  const auto fallAfter = [](float timeScale, int frames) {
    Time::SetScale(timeScale);
    Node& ball = Ball({0, 100}).node();
    const int64_t before = Physics::StepsTaken();
    StepFrames(frames);
    const float fallen = 100 - ball.Position().y;
    ball.Destroy();
    Time::SetScale(1);
    return std::pair(Physics::StepsTaken() - before, fallen);
  };
  const auto [steps, fallen] = fallAfter(1, 30);
  EXPECT_EQ(steps, 30);
  // The distances can be compared exactly, as the same number of equal steps from the same start
  // gives the same result: 60 frames at half speed make 30 steps, as do 15 at double speed.
  EXPECT_EQ(fallAfter(0.5f, 60), std::pair(steps, fallen)) << "half as many steps, not shorter ones";
  EXPECT_EQ(fallAfter(2, 15), std::pair(steps, fallen));
  EXPECT_EQ(fallAfter(0, 30).first, 0) << "paused";
}

}  // namespace
}  // namespace tt
