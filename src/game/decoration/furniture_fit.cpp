/*
 * Plain geometry on outlines given as vertex lists, with no state kept between calls. An outline
 * counts as closed: the loops pair each vertex with the one before it, and the first with the
 * last. SnapOntoOutline builds on NearestOnSegment, which it runs for each edge.
 */
#include "game/decoration/furniture_fit.h"

#include <algorithm>
#include <limits>

namespace tt::FurnFit {

bool IsInPolygon(const std::vector<Vec2>& polygon, Vec2 point) {
  bool inside = false;
  const size_t n = polygon.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if (a.y == b.y) continue;
    // The lower end of an edge is left out and the upper one kept, so a vertex between two rising
    // edges counts once. In the square from (0,0) to (2,2), the point (1,1) crosses only the edge
    // x = 2 and is inside.
    if (point.y <= std::min(a.y, b.y) || point.y > std::max(a.y, b.y) || point.x > std::max(a.x, b.x)) continue;
    const float crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
    if (a.x == b.x || point.x <= crossX) inside = !inside;
  }
  return inside;
}

std::optional<std::pair<float, float>> ExtentAt(const std::vector<Vec2>& outline, float h) {
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  const size_t n = outline.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = outline[j], b = outline[i];
    if (h < std::min(a.y, b.y) || h > std::max(a.y, b.y)) continue;
    if (a.y == b.y) {
      low = std::min({low, a.x, b.x});
      high = std::max({high, a.x, b.x});
      continue;
    }
    const float x = a.x + (h - a.y) * (b.x - a.x) / (b.y - a.y);
    low = std::min(low, x);
    high = std::max(high, x);
  }
  // Still crossed from their starting values: no edge was met, or the outline is empty.
  if (low > high) return std::nullopt;
  return std::pair{low, high};
}

Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Both ends coincide, and the division below would be by zero.
  if (length2 == 0) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f);
}

std::optional<Vec2> SnapOntoOutline(const std::vector<Vec2>& outline, Vec2 p, float w) {
  struct Offer {
    Vec2 point{0};
    float span = 0;
    float distance = std::numeric_limits<float>::max();
  };
  Offer best, second;
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + n - 1) % n];
    const Vec2 q = NearestOnSegment(p, a, b);
    const float r = glm::distance(p, q);
    // Moved along the edge so that the piece does not hang over either end of it.
    float shift = 0;
    // With a.x = 0, b.x = 10 and w = 2, a point on the edge at x = 1 moves to 2, and one at x = 9
    // moves to 8.
    if (p.x - a.x < w) shift = w - (p.x - a.x);
    if (b.x - p.x < w) shift = (b.x - p.x) - w;
    const Offer offer{{q.x + shift, q.y}, std::abs(a.x - b.x), r};
    if (r < best.distance) best = offer;
    if (i == 0 || (r < second.distance && r > best.distance)) second = offer;
  }
  if (n == 0) return std::nullopt;
  const bool bestTooNarrow = best.span / 2 < w, secondTooNarrow = second.span / 2 < w;
  if (bestTooNarrow && secondTooNarrow) return std::nullopt;
  if (bestTooNarrow && second.span / 2 > w) return second.point;
  return best.point;
}

}  // namespace tt::FurnFit
