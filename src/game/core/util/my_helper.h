#pragma once

#include <limits>
#include <span>

#include "engine/core/math.h"

/// Plane geometry for outlines of floors, rocks and ponds. A polygon's last point joins its first.
namespace tt::MyHelper {

inline constexpr float kFar = std::numeric_limits<float>::max();

bool IsInPolygon(Vec2 point, std::span<const Vec2> polygon);

struct Ground {
  /// No edge passes over the point or through it.
  bool isUp = false;
  /// The highest crossing of the outline under the point (a level edge counts at any height); -kFar when there is none.
  Vec3 hitPoint{-kFar};
};
Ground FindGround(Vec3 point, std::span<const Vec2> polygon);

Vec2 pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b);
float pointToLineDist(Vec2 p, Vec2 a, Vec2 b);
/// The nearest point of the outline; kFar for an empty one.
Vec2 pintoToPolygonMinDist(std::span<const Vec2> polygon, Vec2 point);

struct Span {
  float minX = kFar;
  float maxX = -kFar;
};
/// How far the outline reaches to either side at the height of `hitPos`.
Span FindMinMaxX(Vec2 hitPos, std::span<const Vec2> polygon);

/// Clockwise for a positive angle. The result has the centre's z.
Vec3 PointRotate(Vec3 center, Vec3 p1, float eulerAngleZ);

}  // namespace tt::MyHelper
