#include <gtest/gtest.h>

#include "game/menus/gift_panel.h"
#include "game/places/monster_restaurant/ball_rail.h"
#include "game/places/monster_restaurant/cannon_game.h"
#include "game/places/monster_restaurant/door_and_key.h"
#include "game/places/monster_restaurant/fish_tank.h"

namespace tt {
namespace {

// The door

TEST(LockedDoor, TheCameraGoesToTheTankButStaysInsideTheView) {
  constexpr float kTank = 38.28766f, kHalf = 9.6f;
  struct Case {
    const char* what;
    std::optional<float> left;
    float right, x;
  } cases[] = {
      {"room to spare", -28.8f, 48, kTank},         {"the right end is near", -28.8f, 44, 44 - kHalf},
      {"the left end is near", 30, 60, 30 + kHalf}, {"narrower than the view: the left end wins", 30, 35, 30 + kHalf},
      {"no ends at all", std::nullopt, 0, kTank},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(DoorCameraX(kTank, c.left, c.right, kHalf), c.x) << c.what;
}

// The potions

TEST(PotionHistory, TheFirstPourOfAVisitStartsAfreshAndNoPotionIsNotedTwiceInARow) {
  std::vector<int> history{4, 1};  // from an earlier visit
  bool fresh = true;
  for (int potion : {2, 2, 3, 2}) NotePotion(history, fresh, potion);
  EXPECT_EQ(history, (std::vector<int>{2, 3, 2}));
  EXPECT_FALSE(fresh);
  NotePotion(history, fresh, 2);
  EXPECT_EQ(history, (std::vector<int>{2, 3, 2}));
}

TEST(PotionHistory, EachPotionMakesItsOwnBall) {
  EXPECT_EQ(AlgaeBallId(0), 17003);  // none poured yet, and the first potion
  EXPECT_EQ(AlgaeBallId(3 - 1), 17005);
}

// The rail

TEST(BallRail, ARouteTakesOnlyThePointsBelowTheDropAndEndsAtTheEnd) {
  const std::vector<Vec3> track{{0, 3, 0}, {1, 2, 0}, {2, 1, 0}};
  const Vec3 end{3, 0, 0};
  struct Case {
    float dropY;
    std::vector<Vec3> route;
  } cases[] = {
      {5, {{0, 3, 0}, {1, 2, 0}, {2, 1, 0}, end}},
      {2.5f, {{1, 2, 0}, {2, 1, 0}, end}},
      {2, {{2, 1, 0}, end}},  // a point at the drop's own height is passed over
      {-1, {end}},            // below every point: straight to the end
  };
  for (const Case& c : cases) EXPECT_EQ(RailRoute(track, end, {0.5f, c.dropY, 0}), c.route) << c.dropY;
}

TEST(BallRail, OnlyADropRightOfTheBorderTakesTheRightTrack) {
  EXPECT_TRUE(RailUsesRightTrack(1.01f, 1));
  EXPECT_FALSE(RailUsesRightTrack(1, 1));
  EXPECT_FALSE(RailUsesRightTrack(0.5f, 1));
}

TEST(BallRail, ARollTakesItsTimeFromTheDistanceInXAndYAlone) {
  EXPECT_FLOAT_EQ(RailRollSeconds({0, 0, 0}, {3, 4, 9}), 2);
}

// The cannon

TEST(CannonGame, TheMarkerStopsAtItsLimits) {
  const MarkerLimits limits;
  EXPECT_EQ(ClampMarker({-1, 9}, limits), Vec2(-2.5f, 8));
  EXPECT_EQ(ClampMarker({-12, 1}, limits), Vec2(-10, 2.7f));
  EXPECT_EQ(ClampMarker({-5, 4}, limits), Vec2(-5, 4));
  // Where the marker starts lies outside the limits: the first drag pulls it in.
  EXPECT_EQ(ClampMarker({3.4688072f, 1.1390007f}, limits), Vec2(-2.5f, 2.7f));
}

TEST(CannonGame, TheBarrelsMouthPointsAtTheMarker) {
  struct Case {
    Vec3 marker;
    float turn;
  } cases[] = {
      {{-21, 0, 0}, 0},     // straight ahead, to the left
      {{-20, 1, 0}, -45},   // up and to the left: the mouth tips up, clockwise
      {{-19, 2, 0}, -90},   // straight up
      {{-18, 1, 0}, -135},  // up and behind
      {{-20, -1, 0}, 45},   // below
  };
  for (const Case& c : cases) EXPECT_NEAR(BarrelTurn({-19, 0, 0}, c.marker), c.turn, 1e-3) << c.marker.x;
  EXPECT_EQ(BarrelTurn({-19, 0, 0}, {-19, 0, 0}), 0);
}

TEST(CannonGame, OnlyPlainWhiteLeavesTheSplashUntinted) {
  EXPECT_TRUE(IsWhiteSplash(Color::White()));
  EXPECT_FALSE(IsWhiteSplash({1, 0, 0, 1}));
  EXPECT_FALSE(IsWhiteSplash(Color::White().WithAlpha(0.99f)));
}

// The gift

TEST(GiftPanel, TheGiftLandsBetweenTheMarkersOrNearThePicture) {
  const Vec2 picture{10, 5};
  EXPECT_EQ(GiftLandingPoint(Vec2(-4, -2), Vec2(6, 0), picture, 0.5f), Vec2(1, -2));
  EXPECT_EQ(GiftLandingPoint(std::nullopt, std::nullopt, picture, 0), Vec2(7.5f, 2));
  // Only the first marker: x near the picture, y from the marker.
  EXPECT_EQ(GiftLandingPoint(Vec2(-4, -2), std::nullopt, picture, 1), Vec2(12.5f, -2));
}

}  // namespace
}  // namespace tt
