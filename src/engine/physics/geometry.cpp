/*
 * Tests points and rays against outlines and segments, with ForEachEdge handing over the edges one
 * at a time.
 */
#include "engine/physics/geometry.h"

namespace tt {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool IsInsidePolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  ForEachEdge(polygon, true, [&](Vec2 a, Vec2 b) {
    // Counts an edge only when exactly one end is above the point, so a shared corner counts once:
    // at y = 1, an edge from 0 to 1 counts and one from 1 to 2 does not. Level edges drop out
    // here, which keeps the division below from dividing by zero.
    if ((point.y > a.y) == (point.y > b.y)) return;
    if (point.x <= a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  });
  return inside;
}

Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b) {
  const float lengthSquared = glm::dot(b - a, b - a);
  return lengthSquared == 0 ? a : Lerp(a, b, glm::dot(point - a, b - a) / lengthSquared);
}

std::optional<Vec2> NearestOnOutline(Vec2 point, std::span<const Vec2> points, bool closed) {
  std::optional<Vec2> best;
  ForEachEdge(points, closed, [&](Vec2 a, Vec2 b) {
    const Vec2 nearest = NearestOnSegment(point, a, b);
    if (!best || glm::distance(point, nearest) < glm::distance(point, *best)) best = nearest;
  });
  return best;
}

std::optional<float> RayMeetsSegment(Vec2 origin, Vec2 direction, Vec2 a, Vec2 b) {
  // A little past each end, so that a ray cannot slip through the joint of two edges.
  constexpr float kOverhang = 1e-5f;
  // Zero for parallel lines, even when they coincide. From (0, 0) along (2, 0) to the segment (4,
  // -1) to (4, 1), slant is 4, alongRay 8 / 4 = 2 and alongSegment 2 / 4 = 0.5.
  const float slant = Cross(direction, b - a);
  if (slant == 0) return std::nullopt;
  const float alongRay = Cross(a - origin, b - a) / slant;
  const float alongSegment = Cross(a - origin, direction) / slant;
  if (alongRay < -kOverhang || alongSegment < -kOverhang || alongSegment > 1 + kOverhang) return std::nullopt;
  return std::max(alongRay, 0.f);
}

}  // namespace tt
