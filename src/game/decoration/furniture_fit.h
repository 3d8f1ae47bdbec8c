#pragma once

// The geometry by which furniture vessels fit a piece: outlines, their extents and the nearest spot on them.

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tt::FurnFit {

/// By the crossing rule; a point on a horizontal edge counts by the edges beside it.
bool IsInPolygon(const std::vector<Vec2>& polygon, Vec2 point);
/// The leftmost and rightmost x at which the line y = h meets the closed outline; none when it misses.
std::optional<std::pair<float, float>> ExtentAt(const std::vector<Vec2>& outline, float h);
/// The point of the segment a-b nearest to p.
Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b);
/// A spot on the outline near p where a piece of half-width w can stand with its top edge, moved inwards along the
/// edge so that it does not hang over the edge's end; none when no near edge is wide enough.
std::optional<Vec2> SnapOntoOutline(const std::vector<Vec2>& outline, Vec2 p, float w);

}  // namespace tt::FurnFit
