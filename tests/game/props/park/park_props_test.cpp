/*
 * Checks the park's hoop, window mask and toy cars by stepping the stage's clock and comparing
 * positions, masks and pictures at chosen moments. Goods go in and out of vessels through direct
 * calls, and the effects on them are read either at once or after a stated time. The car tests
 * share two builders, one for a closed loop of stops and one for a car with its pictures. Which
 * stop a car takes is not assumed, so the checks find it first and then look up what belongs to
 * it.
 */
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/props/park/ball_games.h"
#include "game/props/park/playground.h"
#include "game/props/park/toy_cars.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using ParkProps = PlayStage;

TEST_F(ParkProps, ABallDropsThroughTheHoopAtAThirdOfASecondAUnitAndLandsBelowIt) {
  auto& hoop = AddVessel<BasketballV2>({0, 2}, {2, 3}, _MyTitleEnum::shelf);
  auto& ball = AddGoods<BasketBall>({0.6f, 4});
  hoop.InVessel(ball);
  ASSERT_EQ(ball.parentVessel.get(), &hoop);
  // From local y 2 to the net's bottom, -1.12: 1.04 s.
  StepSeconds(0.2);
  // The ball went in 0.6 to the side and has been drawn to the hoop's middle line by now.
  EXPECT_NEAR(ball.localPos().x, 0, 0.01f);
  // The fall is 3.12 units at a third of a second each, so 1.04 s. This step reaches 0.95 s, with
  // the ball still in the hoop, and the next reaches 1.1 s, when it must have been let go.
  StepSeconds(0.75);
  EXPECT_EQ(ball.parentVessel.get(), &hoop);
  StepSeconds(0.15);
  EXPECT_NE(ball.parentVessel.get(), &hoop);
  StepSeconds(2);
  EXPECT_NEAR(ball.pos().y, kGroundY, 0.05f);
  EXPECT_LE(std::abs(ball.pos().x), BasketballV2::kScatter + 0.01f);

  // An ordinary toy is refused by both kinds of hoop, though it is goods like the ball.
  Goods& teddy = AddGoods({3, 4});
  EXPECT_FALSE(hoop.CanInVessel(teddy));
  EXPECT_FALSE(AddVessel<BasketBallVessel>({5, 0}, {1, 1}, _MyTitleEnum::shelf).CanInVessel(teddy));
}

TEST_F(ParkProps, WhoeverLooksOutOfTheWindowIsMaskedWithWhatSheHoldsUntilSheLeaves) {
  auto& window = AddVessel({0, 0}, {2, 3}, _MyTitleEnum::shelf);
  auto& mask = Node::Create("Board", place).Add<MaskVessel>();
  mask.vessel = window;
  StepFrames(1);

  Goods& sitter = AddGoods({4, 0});
  auto& body = sitter.node().Add<SpriteRenderer>();
  // The sitter's hand is a vessel of its own, so the toy is in the window only through her. The
  // mask has to follow that chain, not just the window's direct contents.
  auto& hand = Node::Create("hand", sitter.node()).Add<Vessel>();
  hand.InitAll();
  Goods& toy = AddGoods({6, 0});
  auto& toyPicture = toy.node().Add<SpriteRenderer>();

  window.InVessel(sitter);
  EXPECT_EQ(body.maskInteraction, MaskInteraction::VisibleInsideMask);
  // She is already in the window here, so the toy must be masked as it enters her hand, without
  // her coming in again.
  hand.InVessel(toy);
  EXPECT_EQ(toyPicture.maskInteraction, MaskInteraction::VisibleInsideMask);
  hand.OutVessel(toy);
  EXPECT_EQ(toyPicture.maskInteraction, MaskInteraction::None);

  window.OutVessel(sitter);
  EXPECT_EQ(body.maskInteraction, MaskInteraction::None);
  // Out of the window, what she picks up is whole.
  hand.InVessel(toy);
  EXPECT_EQ(toyPicture.maskInteraction, MaskInteraction::None);
}

/// Five stops round a loop, each with one road out, and the heading of that road.
struct Stops {
  // The two lists run in step: headings[i] belongs to the road that leaves dots[i].
  std::vector<CarStopDot*> dots;
  std::vector<CarMoveDirection> headings;
};

Stops AddRoads(Node& map) {
  Node& path = Node::Create("path", map);
  const std::vector<Vec2> at{{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 3}};
  Stops stops;
  stops.headings = {CarMoveDirection::RIGHT, CarMoveDirection::UP, CarMoveDirection::LEFT, CarMoveDirection::DOWN,
                    CarMoveDirection::DOWN};
  for (const Vec2& point : at) {
    Node& stop = Node::Create("stop", path);
    stop.SetLocalPosition({point, 0});
    stops.dots.push_back(&stop.Add<CarStopDot>());
  }
  // A second loop is needed because each stop refers to the next one, which must already exist.
  // The remainder closes the loop, so stop 4 leads back to stop 0.
  for (size_t i = 0; i < at.size(); ++i) {
    stops.dots[i]->dstInfos = {{Ref(*stops.dots[(i + 1) % at.size()]), stops.headings[i]}};
  }
  return stops;
}

Node& AddCar(Node& map, Vec2 at) {
  Node& car = Node::Create("car", map);
  car.SetLocalPosition({at, 0});
  // There is no picture for left: a car heading left shows "right" with its x scale at -1.
  for (const char* picture : {"up", "down", "right"}) Node::Create(picture, car);
  car.Add<AutoCar>();
  return car;
}

TEST_F(ParkProps, ToyCarsStartAtStopsOfTheirOwnAndDriveEachRoadShowingItsPictureAtOneToThreeUnitsASecond) {
  Node& map = Node::Create("map", place);
  const Stops stops = AddRoads(map);
  std::vector<Node*> cars;
  // The cars are put well away from every stop, so one found at a stop below must have been moved
  // there by its own start.
  for (int i = 0; i < 3; ++i) cars.push_back(&AddCar(map, {-10, -10}));
  StepFrames(1);

  std::vector<size_t> starts;
  for (Node* car : cars) {
    const Vec3 at = car->LocalPosition();
    EXPECT_FLOAT_EQ(at.z, at.y);
    // The number of stops serves as "none found", which the assertion below turns into a failure
    // before it is used as an index.
    size_t start = stops.dots.size();
    for (size_t i = 0; i < stops.dots.size(); ++i) {
      if (glm::distance(Vec2(at), Vec2(stops.dots[i]->node().LocalPosition())) < 0.05f) start = i;
    }
    ASSERT_LT(start, stops.dots.size());
    // Counted before this car's own stop is added, so any hit means that two cars share a stop.
    EXPECT_EQ(std::ranges::count(starts, start), 0);
    starts.push_back(start);

    const CarMoveDirection heading = stops.headings[start];
    EXPECT_EQ(car->Find("up")->ActiveSelf(), heading == CarMoveDirection::UP);
    EXPECT_EQ(car->Find("down")->ActiveSelf(), heading == CarMoveDirection::DOWN);
    const bool sideways = heading == CarMoveDirection::LEFT || heading == CarMoveDirection::RIGHT;
    EXPECT_EQ(car->Find("right")->ActiveSelf(), sideways);
    if (sideways) EXPECT_EQ(car->Find("right")->LocalScale().x, heading == CarMoveDirection::LEFT ? -1 : 1);
  }

  // Every first road is three units or more, so half a second in each car is still on it.
  std::vector<Vec2> from;
  for (Node* car : cars) from.push_back(Vec2(car->LocalPosition()));
  StepSeconds(0.5);
  for (size_t i = 0; i < cars.size(); ++i) {
    // Each road is straight, so the distance between the two positions is the distance driven.
    // Only x and y are compared, since z changes along with y.
    const float driven = glm::distance(from[i], Vec2(cars[i]->LocalPosition()));
    EXPECT_GE(driven, 0.5f * (AutoCar::SPEED - AutoCar::kSpeedSpread) - 0.05f);
    EXPECT_LE(driven, 0.5f * (AutoCar::SPEED + AutoCar::kSpeedSpread) + 0.05f);
  }
}

// One stop and two cars: one car takes the stop and the other must keep its exact place. Which of
// them wins is left open, so the test asks only that the two answers differ.
TEST_F(ParkProps, ACarThatFindsNoStopFreeStaysWhereItStands) {
  Node& map = Node::Create("map", place);
  Node& path = Node::Create("path", map);
  Node::Create("stop", path).Add<CarStopDot>();
  Node& first = AddCar(map, {-5, -5});
  Node& second = AddCar(map, {-8, -6});
  StepSeconds(1);
  const bool firstStayed = first.LocalPosition() == Vec3(-5, -5, 0);
  const bool secondStayed = second.LocalPosition() == Vec3(-8, -6, 0);
  EXPECT_NE(firstStayed, secondStayed);
}

}  // namespace
}  // namespace tt
