/*
 * Clips triangles against an upright rectangle, either cutting the rectangle out of them (`Cut`)
 * or keeping what lies inside it (`Keep`). Both sort triangles by their bounding boxes first, so
 * that just those that may cross an edge go through `Clip`, which cuts them by one side after
 * another and appends the remainder to `vertices` and `order`. Each call replaces the last result,
 * and the scratch lists keep their memory between calls.
 */
#include "engine/render/cover_cut.h"

#include <array>
#include <cmath>
#include <tuple>

#include "engine/render/draw_list.h"

namespace tt {
namespace {

Rect BoxOf(const Vertex& a, const Vertex& b, const Vertex& c) {
  return Rect{a.position, a.position}.Including(b.position).Including(c.position);
}

// Sides that coincide count as held, so a triangle that exactly fills the rectangle needs no
// clipping.
bool Holds(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

/// Strictly inside, so that a triangle that only touches the rectangle is kept whole.
bool Meets(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

// Worked out in floats, so that a falling channel does not wrap, and rounded to the nearest: 0 to
// 255 at 0.5 gives 128.
uint8_t Mix(uint8_t from, uint8_t to, float t) {
  return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
}

}  // namespace

// A corner exactly on the limit is kept by both directions, so it belongs to the pieces on either
// side of the cut.
bool CoverCut::Side::Keeps(const Vertex& corner) const {
  return below ? corner.position[axis] <= limit : corner.position[axis] >= limit;
}

/// Always worked out from the same end of an edge, so that two pieces that share a cut edge share its points exactly.
Vertex CoverCut::Between(const Vertex& from, const Vertex& to, const Side& side) {
  const bool swap = std::tie(to.position.x, to.position.y) < std::tie(from.position.x, from.position.y);
  const Vertex& p = swap ? to : from;
  const Vertex& q = swap ? from : to;
  // The divisor is not zero: `Clip` asks for a point just where one end is kept and the other is
  // not, so the two differ along this axis. With ends at 2 and 6 and a limit of 3, `t` is 0.25.
  const float t = (side.limit - p.position[side.axis]) / (q.position[side.axis] - p.position[side.axis]);
  Vertex result = p;
  result.position = p.position + (q.position - p.position) * t;
  // Set outright, since the blend above may land a rounding away from the limit and leave a crack.
  result.position[side.axis] = side.limit;
  result.uv = p.uv + (q.uv - p.uv) * t;
  result.color = {Mix(p.color.r, q.color.r, t), Mix(p.color.g, q.color.g, t), Mix(p.color.b, q.color.b, t),
                  Mix(p.color.a, q.color.a, t)};
  return result;
}

// Cuts the polygon by each side in turn, the output of one being the input of the next. A convex
// polygon gains at most one corner from a side, so four sides make at most seven of a triangle.
void CoverCut::Clip(std::span<const Side> sides, const Vertex& a, const Vertex& b, const Vertex& c) {
  polygon.assign({a, b, c});
  for (const Side& side : sides) {
    clipped.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vertex& from = polygon[i];
      const Vertex& to = polygon[(i + 1) % polygon.size()];
      const bool keepsFrom = side.Keeps(from), keepsTo = side.Keeps(to);
      if (keepsFrom) clipped.push_back(from);
      if (keepsFrom != keepsTo) clipped.push_back(Between(from, to, side));
    }
    polygon.swap(clipped);
    // Nothing with an area is left, and nothing has been appended yet.
    if (polygon.size() < 3) return;
  }
  const auto first = static_cast<uint16_t>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // The polygon is convex, so a fan from its first corner fills it: four corners placed from 10
  // give 10, 11, 12 and 10, 12, 13.
  for (uint16_t corner = 2; corner < polygon.size(); ++corner) {
    order.insert(order.end(),
                 {first, static_cast<uint16_t>(first + corner - 1), static_cast<uint16_t>(first + corner)});
  }
}

bool CoverCut::Cut(std::span<const Vertex> corners, std::span<const uint16_t> triangles, const Rect& hole) {
  // The input must not be a view of this object's own `vertices` or `order`, which are emptied
  // before it is read.
  vertices.clear();
  order.clear();
  bool cut = false;
  for (size_t i = 0; i + 2 < triangles.size() && !cut; i += 3) {
    cut = Meets(BoxOf(corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]), hole);
  }
  if (!cut) return false;

  const Side left{0, hole.min.x, true}, right{0, hole.max.x, false};
  // The left and right parts run the full height, and the low and high ones are held between them,
  // so that no area is drawn twice. Round a hole from (2, 2) to (4, 4), the point (1, 1) falls to
  // the left part alone and (3, 1) to the low one.
  const Side notLeft{0, hole.min.x, false}, notRight{0, hole.max.x, true};
  const Side under{1, hole.min.y, true}, over{1, hole.max.y, false};
  const std::array<Side, 1> leftPart{left}, rightPart{right};
  const std::array<Side, 3> lowPart{notLeft, notRight, under}, highPart{notLeft, notRight, over};
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vertex &a = corners[triangles[i]], &b = corners[triangles[i + 1]], &c = corners[triangles[i + 2]];
    const Rect box = BoxOf(a, b, c);
    // Wholly hidden. If that goes for every triangle, the result is true with an empty `order`,
    // which is how the caller learns that nothing is left to draw.
    if (Holds(hole, box)) continue;
    if (!Meets(box, hole)) {
      const auto first = static_cast<uint16_t>(vertices.size());
      vertices.insert(vertices.end(), {a, b, c});
      order.insert(order.end(), {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2)});
      continue;
    }
    for (const std::span<const Side> part : {std::span<const Side>(leftPart), std::span<const Side>(rightPart),
                                             std::span<const Side>(lowPart), std::span<const Side>(highPart)}) {
      Clip(part, a, b, c);
    }
  }
  // Too many corners for the indices: left whole, as it would be drawn without the cover.
  if (vertices.size() > UINT16_MAX) {
    vertices.clear();
    order.clear();
    return false;
  }
  return true;
}

bool CoverCut::Keep(std::span<const Vertex> corners, std::span<const uint16_t> triangles, const Rect& inside) {
  vertices.clear();
  order.clear();
  // Triangles kept whole go on sharing corners: each corner is copied at its first use and found
  // here afterwards. Clipped triangles bring corners of their own.
  kept.assign(corners.size(), kNotKept);
  const std::array<Side, 4> sides{Side{0, inside.min.x, false}, Side{0, inside.max.x, true},
                                  Side{1, inside.min.y, false}, Side{1, inside.max.y, true}};
  // Stops soon after the limit is passed; an index that wrapped in the last triangle goes with the
  // result discarded below.
  for (size_t i = 0; i + 2 < triangles.size() && vertices.size() <= UINT16_MAX; i += 3) {
    const Vertex &a = corners[triangles[i]], &b = corners[triangles[i + 1]], &c = corners[triangles[i + 2]];
    const Rect box = BoxOf(a, b, c);
    if (!Holds(inside, box)) {
      if (Meets(box, inside)) Clip(sides, a, b, c);
      continue;
    }
    for (size_t corner = i; corner < i + 3; ++corner) {
      uint32_t& place = kept[triangles[corner]];
      if (place == kNotKept) {
        place = static_cast<uint32_t>(vertices.size());
        vertices.push_back(corners[triangles[corner]]);
      }
      order.push_back(static_cast<uint16_t>(place));
    }
  }
  // True also when nothing lies inside, with `order` empty, so a caller can tell that from a
  // result too large to index.
  if (vertices.size() <= UINT16_MAX) return true;
  vertices.clear();
  order.clear();
  return false;
}

}  // namespace tt
