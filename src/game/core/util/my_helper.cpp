/*
 * Answers where a point lies relative to an outline, mostly by walking its edges and interpolating
 * along those that cross the point's vertical or horizontal line.
 */
#include "game/core/util/my_helper.h"

#include "engine/physics/geometry.h"

namespace tt::MyHelper {

bool IsInPolygon(Vec2 point, std::span<const Vec2> polygon) { return IsInsidePolygon(point, polygon); }

Ground FindGround(Vec3 point, std::span<const Vec2> polygon) {
  Ground ground{.isUp = true};
  ForEachEdge(polygon, true, [&](Vec2 a, Vec2 b) {
    // Skips edges that do not straddle the point's x, vertical ones included, so the division
    // below is never by zero. A corner shared by two edges running the same way counts once.
    if ((point.x > a.x) == (point.x > b.x)) return;
    // For an edge from (0, 0) to (4, 2) and x = 1 this gives 0.5.
    const float height = a.y + (point.x - a.x) * (b.y - a.y) / (b.x - a.x);
    if ((a.y == b.y || point.y >= height) && height > ground.hitPoint.y) ground.hitPoint = {point.x, height, point.z};
    if (point.y <= height) ground.isUp = false;
  });
  return ground;
}

Vec2 pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b) { return NearestOnSegment(p, a, b); }

float pointToLineDist(Vec2 p, Vec2 a, Vec2 b) { return glm::distance(p, NearestOnSegment(p, a, b)); }

Vec2 pintoToPolygonMinDist(std::span<const Vec2> polygon, Vec2 point) {
  return NearestOnOutline(point, polygon, true).value_or(Vec2(kFar));
}

Span FindMinMaxX(Vec2 hitPos, std::span<const Vec2> polygon) {
  Span span;
  ForEachEdge(polygon, true, [&](Vec2 a, Vec2 b) {
    // Level edges would divide by zero; their ends are covered by the sloping edges that meet
    // them.
    if (a.y == b.y || hitPos.y < std::min(a.y, b.y) || hitPos.y > std::max(a.y, b.y)) return;
    const float x = a.x + (hitPos.y - a.y) * (b.x - a.x) / (b.y - a.y);
    span = {std::min(span.minX, x), std::max(span.maxX, x)};
  });
  return span;
}

Vec3 PointRotate(Vec3 center, Vec3 p1, float eulerAngleZ) {
  const float cos = std::cos(Radians(eulerAngleZ)), sin = std::sin(Radians(eulerAngleZ));
  const Vec3 arm = p1 - center;
  // Turning (1, 0) by 90 about the origin gives (0, -1).
  return {center.x + cos * arm.x + sin * arm.y, center.y + cos * arm.y - sin * arm.x, center.z};
}

}  // namespace tt::MyHelper
