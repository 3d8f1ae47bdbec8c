/*
 * Checks the search for a free spot near a dropped piece, and the outline geometry that fits
 * pieces to a floor. Search puts fixed obstacles into a real Room, so try2Place and canPlace run
 * without a scene. try2Place answers with offsets from the footprint, nearest first: a single zero
 * offset means it may stay, and an empty list means the search gave up.
 */
#include "game/decoration/placement_search.h"

#include <gtest/gtest.h>

#include "game/decoration/furniture_fit.h"

namespace tt {
namespace {

// Takes half sizes, so Box(0, 0, 1, 0.5f) is two wide and one high.
FurnBox Box(float x, float y, float halfX, float halfY) { return {{x, y, 0}, {halfX, halfY, 0}}; }

/// A search whose obstacles are given, whatever the site.
struct Search {
  explicit Search(std::vector<FurnBox> boxes) {
    // The lambda holds its own copy of the boxes and gives the same ones for whatever site it is
    // asked about.
    room.obstacles = [boxes](FurnitureSiteType) { return boxes; };
  }
  std::vector<Vec2> Place(const FurnBox& footprint, FurnitureSiteType site = FurnitureSiteType::OnGround) {
    return room.try2Place(footprint, site);
  }
  Room room;
};

// The order counts, since offsets are compared one by one. The size check returns from this helper
// before the loop could index past the shorter list.
void ExpectOffsets(const std::vector<Vec2>& got, const std::vector<Vec2>& expected, const char* what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-4) << what << " #" << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-4) << what << " #" << i;
  }
}

// Moves leave a clearance of 0.1. For the chair at 0.8, the right end is 1 + 0.5 + 0.1 = 1.6, a
// move of 0.8; the left end is -1.6, a move of -2.4; up or down takes 0.5 + 0.5 + 0.1 = 1.1.
TEST(PlacementSearch, MovesAFootprintOffWhatItOverlapsNearestFirst) {
  // A table two wide and one tall at the origin.
  const FurnBox table = Box(0, 0, 1, 0.5f);
  const struct {
    const char* what;
    std::vector<FurnBox> obstacles;
    FurnBox footprint;
    FurnitureSiteType site;
    std::vector<Vec2> expected;
  } cases[] = {
      {"nothing in the way", {table}, Box(5, 0, 0.5f, 0.5f), FurnitureSiteType::OnGround, {{0, 0}}},
      {"a chair on the table's right end: right, then up and down, then left",
       {table},
       Box(0.8f, 0, 0.5f, 0.5f),
       FurnitureSiteType::OnGround,
       {{0.8f, 0}, {0, 1.1f}, {0, -1.1f}, {-2.4f, 0}}},
      {"touching the edge is in the way, and the shortest move is the clearance",
       {table},
       Box(1.5f, 0, 0.5f, 0.5f),
       FurnitureSiteType::OnGround,
       {{0.1f, 0}, {0, 1.1f}, {0, -1.1f}, {-3.1f, 0}}},
      {"a wall piece is never moved", {table}, Box(0, 0, 0.5f, 0.5f), FurnitureSiteType::FrontWall, {{0, 0}}},
      {"the move right, which clears the table but lands on a tall shelf beside it, is refused",
       {table, Box(1.9f, 0, 0.5f, 2)},
       Box(0.8f, 0, 0.5f, 0.5f),
       FurnitureSiteType::OnGround,
       {{0, 1.1f}, {0, -1.1f}, {-2.4f, 0}}},
  };
  for (const auto& each : cases) {
    Search search(each.obstacles);
    ExpectOffsets(search.Place(each.footprint, each.site), each.expected, each.what);
  }
}

TEST(PlacementSearch, AnIdenticalBoxIsNoObstacleToItself) {
  const FurnBox footprint = Box(0, 0, 1, 1);
  Search search({footprint});
  EXPECT_TRUE(search.room.canPlace(footprint, Vec2(0)));
  Search other({Box(0.5f, 0, 1, 1)});
  EXPECT_FALSE(other.room.canPlace(footprint, Vec2(0)));
}

// The boxes start 0.1 apart, the one at 0.2 coinciding with the footprint, which spans -0.1 to
// 0.5. With five or six boxes all of them reach under it; of the 64 only the first few do.
TEST(PlacementSearch, GivesUpWithSixOrMoreObstaclesUnderIt) {
  const auto stack = [](int count) {
    std::vector<FurnBox> boxes;
    for (int i = 0; i < count; ++i) boxes.push_back(Box(0.1f * i, 0, 0.3f, 0.3f));
    return boxes;
  };
  Search five(stack(5));
  EXPECT_FALSE(five.Place(Box(0.2f, 0, 0.3f, 0.3f)).empty());
  for (const int count : {6, 64}) {
    Search many(stack(count));
    EXPECT_TRUE(many.Place(Box(0.2f, 0, 0.3f, 0.3f)).empty()) << count;
  }
}

// The second argument is the least number of digits: shorter results get leading zeros, longer
// ones are not cut. So 27 = 1*16 + 2*4 + 3 keeps three digits at width 2, and zero still has one
// digit at width 0.
TEST(PlacementSearch, CountsInBaseFour) {
  EXPECT_EQ(Room::parse4(0, 0), std::vector<int>{0});
  EXPECT_EQ(Room::parse4(0, 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Room::parse4(27, 2), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Room::parse4(6, 4), (std::vector<int>{0, 0, 1, 2}));
}

TEST(FurnitureFit, FindsPointsAndSpotsOnOutlines) {
  // A floor that narrows towards the back, as a room drawn in perspective does.
  const std::vector<Vec2> floor{{-6, -5}, {6, -5}, {5, -2}, {-5, -2}};
  EXPECT_TRUE(FurnFit::IsInPolygon(floor, {0, -3}));
  // Within the floor's bounding box but outside its slanted side, which at y = -2.5 stands at
  // about x = 5.17.
  EXPECT_FALSE(FurnFit::IsInPolygon(floor, {5.8f, -2.5f}));
  EXPECT_FALSE(FurnFit::IsInPolygon(floor, {0, -1}));

  // Halfway between front and back the sides are halfway too, between 6 and 5. A height the floor
  // does not reach gives no extent.
  const auto extent = FurnFit::ExtentAt(floor, -3.5f);
  ASSERT_TRUE(extent);
  EXPECT_NEAR(extent->first, -5.5f, 1e-4);
  EXPECT_NEAR(extent->second, 5.5f, 1e-4);
  EXPECT_FALSE(FurnFit::ExtentAt(floor, 0));

  const std::optional<Vec2> behind = FurnFit::SnapOntoOutline(floor, {0, 0}, 1);
  ASSERT_TRUE(behind) << "a top edge dropped behind the floor comes onto its back edge";
  EXPECT_NEAR(behind->x, 0, 1e-4);
  EXPECT_NEAR(behind->y, -2, 1e-4);
  // The last argument acts as a half width: 7 needs an edge 14 wide, and the longest here is 12.
  EXPECT_FALSE(FurnFit::SnapOntoOutline(floor, {0, 0}, 7)) << "no edge is wide enough for a piece this wide";
}

}  // namespace
}  // namespace tt
