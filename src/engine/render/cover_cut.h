#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tt {

/// In draw_list.h, which holds one of these.
struct Vertex;

/// Triangles less what lies inside an upright rectangle, for what an opaque cover would hide anyway. Each triangle
/// that the rectangle meets is clipped to the four parts of the plane round it (left, right, and below and above
/// between them), each of them convex, and its corners' colours and texture coordinates are carried along, so that
/// the pixels left are drawn exactly as before. The new edges lie exactly on the rectangle's sides, so the pieces meet
/// without a crack.
struct CoverCut {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> order;

  /// `order` lists the triangles in `corners`; the result replaces both. Returns false when nothing was cut, leaving
  /// the result empty so that the caller uses its own.
  bool Cut(std::span<const Vertex> corners, std::span<const uint16_t> triangles, const Rect& hole);
  /// The other way round: keeps what lies inside the rectangle. Returns false when that would take too many corners
  /// for the indices, leaving the result empty.
  bool Keep(std::span<const Vertex> corners, std::span<const uint16_t> triangles, const Rect& inside);

 private:
  /// One side of the plane: where the coordinate `axis` is at most (`below`) or at least `limit`.
  struct Side {
    int axis;
    float limit;
    bool below;
    bool Keeps(const Vertex& corner) const;
  };

  void Clip(std::span<const Side> sides, const Vertex& a, const Vertex& b, const Vertex& c);
  static Vertex Between(const Vertex& from, const Vertex& to, const Side& side);

  std::vector<Vertex> polygon, clipped;
  /// For Keep: where each corner went among `vertices`.
  static constexpr uint32_t kNotKept = UINT32_MAX;
  std::vector<uint32_t> kept;
};

}  // namespace tt
