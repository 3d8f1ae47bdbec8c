/*
 * Computes where the foot of a dropped thing comes to rest, in the vessel's own space. Surface::Of
 * reads the marker nodes, and LandingPoint settles x first, then looks up the height at that x,
 * and lets the named limits have the last word. Nothing is kept between calls.
 */
#include "game/vessels/landing_point.h"

#include <algorithm>
#include <limits>

#include "engine/physics/geometry.h"

namespace tt {
namespace {

/// Keeps a goods off the very left end, which no edge counts as its own.
constexpr float kLeftMargin = 0.01f;

// Starts out inverted, so min above max means that nothing has been included yet.
struct Span {
  void Include(float x) { min = std::min(min, x), max = std::max(max, x); }

  float min = std::numeric_limits<float>::max();
  float max = std::numeric_limits<float>::lowest();
};

// From (0, 0) to (4, 2), x = 1 gives 0.5. A vertical edge divides by zero, so callers must rule it
// out or check the result.
float HeightAt(Vec2 a, Vec2 b, float x) { return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y); }

Span SpanOf(const Surface& surface, Vec2 drop) {
  Span span;
  if (surface.getXType == InVesselXType::limitInVessel) {
    for (const Vec2& point : surface.points) span.Include(point.x);
    return span;
  }
  // In a triangle (0, 0), (4, 0), (2, 2), a drop at (4, 2) is nearest to (3, 1), and the span at
  // that height runs from 1 to 3. Taken at its widest it would be 0 to 4.
  const Vec2 nearest = NearestOnOutline(drop, surface.points, true).value_or(drop);
  span.Include(nearest.x);
  ForEachEdge(surface.points, true, [&](Vec2 a, Vec2 b) {
    if (nearest.y < std::min(a.y, b.y) || nearest.y > std::max(a.y, b.y)) return;
    // A level edge lies at that height from end to end; its other end comes with the next edge.
    span.Include(Lerp(a.x, b.x, InverseLerp(a.y, b.y, nearest.y)));
  });
  return span;
}

float FitX(const Surface& surface, Vec2 drop, float width) {
  const Span span = SpanOf(surface, drop);
  if (!surface.keepsWholeWidth) width = 0;
  // Too narrow a surface gets the goods centred, so that it sticks out equally on both sides.
  if (span.max - span.min < width) return (span.min + span.max) / 2;
  // With a span of 0 to 10 and a width of 2, a drop at 12 lands at 9 and one at -3 at 1.01. If the
  // goods fits exactly, the margin lifts the left bound above the right one, and the outer min
  // lets the right one win.
  return std::min(std::max(drop.x, span.min + kLeftMargin + width / 2), span.max - width / 2);
}

float HeightOnLine(Vec2 a, Vec2 b, Vec2 drop) {
  if (const float y = HeightAt(a, b, drop.x); std::isfinite(y)) return y;
  Log::Warning("确定Y的俩X太近了");
  return Clamp(drop.y, std::min(a.y, b.y), std::max(a.y, b.y));
}

/// From above, a thing falls onto the outline. Inside it stays, and from below it is raised to the front edge.
float HeightInOutline(const std::vector<Vec2>& points, Vec2 drop) {
  Span heights;
  ForEachEdge(points, true, [&](Vec2 a, Vec2 b) {
    // The half-open test counts a shared corner once and skips vertical edges, which HeightAt
    // could not divide.
    if (drop.x > std::min(a.x, b.x) && drop.x <= std::max(a.x, b.x)) heights.Include(HeightAt(a, b, drop.x));
  });
  if (heights.min > heights.max) return NearestOnOutline(drop, points, true)->y;
  return Clamp(drop.y, heights.min, heights.max);
}

}  // namespace

Surface Surface::Of(const MyTitle& vessel) {
  const Node& node = vessel.node();
  Surface surface;
  surface.getXType = vessel.getXType;
  surface.keepsWholeWidth = vessel.ObjInVessel;
  // Child order matters: the first pointCount children are the corners, in sequence.
  for (int i = 0; i < std::min(vessel.pointCount, node.ChildCount()); ++i) {
    surface.points.emplace_back(node.Child(i).LocalPosition());
  }
  if (const Ref<Node> limit = node.Find("limit-left")) surface.left = limit->LocalPosition().x;
  if (const Ref<Node> limit = node.Find("limit-right")) surface.right = limit->LocalPosition().x;
  if (const Ref<Node> limit = node.Find("limit-top")) surface.top = limit->LocalPosition().y;
  return surface;
}

Vec2 LandingPoint(const Surface& surface, Vec2 drop, Vec2 size) {
  const std::vector<Vec2>& points = surface.points;
  Vec2 spot = points.empty() ? Vec2(0) : points.front();
  if (points.size() >= 2) {
    spot = {FitX(surface, drop, size.x), drop.y};
    spot.y = points.size() == 2 ? HeightOnLine(points[0], points[1], spot) : HeightInOutline(points, spot);
  }
  if (surface.left) spot.x = std::max(spot.x, *surface.left + size.x / 2);
  // Applied after the left limit, so the right one wins if both cannot be met.
  if (surface.right) spot.x = std::min(spot.x, *surface.right - size.x / 2);
  // The spot is the foot, so the whole height comes off: a top of 5 and a height of 2 allow 3 at
  // most.
  if (surface.top) spot.y = std::min(spot.y, *surface.top - size.y);
  return spot;
}

}  // namespace tt
