#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <optional>
#include <string_view>

namespace tt {

// The world has x to the right and y up; a smaller z is nearer the camera. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// Unlike std::clamp this is defined when `low` exceeds `high`: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : (value > high ? high : value);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
  const float distance = glm::length(to - from);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The unit vector along `vector`, or zero when it has no direction.
template <class V>
V Normalized(const V& vector) {
  const float length = glm::length(vector);
  return length > 1e-6f ? vector / length : V(0);
}

/// An sRGB colour with straight alpha. Starts white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA"; the "#" is optional.
  static std::optional<Color> FromHex(std::string_view text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle. Data files write it as [x, y, width, height] from its lower left corner.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 Size() const { return max - min; }
  Vec2 Extents() const { return Size() / 2.f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
  }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  /// The smallest upright rectangle around this one once it has been transformed.
  Rect Transformed(const Mat4& matrix) const;
  bool operator==(const Rect&) const = default;
};

/// Grows the bounds to hold the point; empty ones start there.
inline void Include(std::optional<Rect>& bounds, Vec2 point) {
  bounds = bounds.value_or(Rect{point, point}).Including(point);
}

}  // namespace tt
