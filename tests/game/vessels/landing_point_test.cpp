/*
 * Runs LandingPoint over a table of surfaces and compares the spot it returns with the expected
 * one, to within 1e-4. A row holds a surface, the drop point, the size of the thing dropped and
 * the spot it should reach. The rows share one loop, so a failure prints the row's name.
 */
#include "game/vessels/landing_point.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(LandingPoint, FollowsTheSurface) {
  const std::vector<Vec2> slope{{-2, 0}, {2, 2}};
  const std::vector<Vec2> tableTop{{-3, 0}, {3, 0}, {2, 1}, {-2, 1}};
  const std::vector<Vec2> backwards{{3, 0}, {-3, 0}, {-2, 1}, {2, 1}};
  // Lets a row state just the limit it is about: the change edits a surface that already has its
  // points.
  const auto with = [](std::vector<Vec2> points, auto change) {
    Surface surface;
    surface.points = std::move(points);
    change(surface);
    return surface;
  };
  const auto plain = [&](std::vector<Vec2> points) { return with(std::move(points), [](Surface&) {}); };
  const struct {
    const char* what;
    Surface surface;
    // The slope rises half a unit per unit, so a drop at x 1 lands at (1 + 2) / 2 = 1.5. Beside
    // the wall the height is still read at the drop's own x, -1, giving 0.5, while x moves to 0
    // plus half the width.
    Vec2 drop, size, expected;
  } cases[] = {
      {"no points", plain({}), {5, 5}, {1, 1}, {0, 0}},
      {"a spot", plain({{1, 2}}), {5, 5}, {1, 1}, {1, 2}},
      {"under a ceiling", with({{0, 0}}, [](Surface& s) { s.top = 1; }), {5, 5}, {1, 1.5}, {0, -0.5}},
      {"beside a wall", with(slope, [](Surface& s) { s.left = 0; }), {-1, 5}, {1, 1}, {0.5, 0.5}},
      {"on a slope", plain(slope), {1, 5}, {1, 1}, {1, 1.5}},
      {"off the right end", plain(slope), {9, 5}, {2, 1}, {1, 1.5}},
      {"too wide", plain(slope), {9, 5}, {5, 1}, {0, 1}},
      {"overhanging", with(slope, [](Surface& s) { s.keepsWholeWidth = false; }), {-9, 5}, {2, 1}, {-1.99, 0.005}},
      {"an upright line", plain({{1, 0}, {1, 2}}), {0, 5}, {1, 1}, {1, 2}},
      {"over an outline", plain(tableTop), {0, 5}, {1, 1}, {0, 1}},
      {"inside it", plain(tableTop), {0, 0.4}, {1, 1}, {0, 0.4}},
      {"under it", plain(tableTop), {0, -2}, {1, 1}, {0, 0}},
      {"by its narrow back",
       with(tableTop, [](Surface& s) { s.getXType = InVesselXType::nearby; }),
       {3, 9},
       {1, 1},
       {1.5, 1}},
      {"under one drawn from the right", plain(backwards), {2.4, -2}, {1, 1}, {2.4, 0}},
      {"in the middle of that one", plain(backwards), {0, 0.4}, {1, 1}, {0, 0.4}},
  };
  for (const auto& each : cases) {
    const Vec2 spot = LandingPoint(each.surface, each.drop, each.size);
    EXPECT_NEAR(spot.x, each.expected.x, 1e-4) << each.what;
    EXPECT_NEAR(spot.y, each.expected.y, 1e-4) << each.what;
  }
}

}  // namespace
}  // namespace tt
