/*
 * Parses hex colours and finds the upright bounds of a transformed rectangle.
 */
#include "engine/core/math.h"

#include <charconv>

namespace tt {

// Three digits give one per channel: "#f80" becomes 15/15, 8/15 and 0/15, the same colour as
// "#ff8800". Alpha stays 1 unless eight digits set it.
std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() == 3 ? 1 : 2;
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned level = 0;
    if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(level) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Rect Rect::Transformed(const Mat4& matrix) const {
  const Vec2 center = matrix * Vec4(Center(), 0, 1);
  const Vec2 half = Extents();
  // Absolute values add up how far both turned half sides reach, so a quarter turn makes 4 by 2
  // into 2 by 4.
  const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
  return {center - reach, center + reach};
}

}  // namespace tt
