#pragma once

#include "engine/core/math.h"

namespace tt {

/// A placement in the plane: where the two axes point, and where the origin lies.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns each axis by its own angle in degrees, then moves.
  static Affine From(Vec2 position, Vec2 axisAngles, Vec2 scale) {
    if (axisAngles == Vec2(0)) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 turn = glm::radians(axisAngles);
    return {Vec2(std::cos(turn.x), std::sin(turn.x)) * scale.x, Vec2(-std::sin(turn.y), std::cos(turn.y)) * scale.y,
            position};
  }
  static Affine From(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// One that is scaled to nothing has no inverse; everything then maps to 0.
  Affine Inverse() const {
    const float determinant = Determinant();
    const float factor = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{Vec2(y.y, -x.y) * factor, Vec2(-y.x, x.x) * factor, Vec2(0)};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  /// Of the x axis, in degrees.
  float Angle() const { return Degrees(std::atan2(x.y, x.x)); }
  Mat4 ToMatrix() const { return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)}; }
};

}  // namespace tt
