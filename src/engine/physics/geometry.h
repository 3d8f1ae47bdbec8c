#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace tt {

/// Calls `visit(a, b)` for each edge of an outline; a closed one begins with the edge from its last point to its first.
template <class F>
void ForEachEdge(std::span<const Vec2> points, bool closed, F visit) {
  if (closed && !points.empty()) visit(points.back(), points.front());
  for (size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
}

/// By counting crossings: the upper and right borders are inside, the lower and left ones are not.
bool IsInsidePolygon(Vec2 point, std::span<const Vec2> polygon);
Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b);
/// The earlier edge wins a tie. Nothing for an outline without edges.
std::optional<Vec2> NearestOnOutline(Vec2 point, std::span<const Vec2> points, bool closed);
/// The multiple of `direction` at which a ray meets the segment from a to b.
std::optional<float> RayMeetsSegment(Vec2 origin, Vec2 direction, Vec2 a, Vec2 b);

}  // namespace tt
