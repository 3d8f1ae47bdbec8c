#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace tt {

/// One glyph of a shaped paragraph. Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
  fonts::FontId font = 0;
  uint32_t id = 0;
  uint32_t character = 0;  ///< The first character of the paragraph that it stands for.
  int8_t level = 0;        ///< Odd where the text runs right to left.
  bool isSpace = false;
  bool startsCluster = false;  ///< False for an accent, which must stay with its letter.
  bool mayStartLine = false;
  float advance = 0;
  Vec2 offset{};
};

/// Shapes a text without line feeds. The glyphs come in reading order, whatever their direction.
std::vector<ShapedGlyph> ShapeParagraph(const std::u32string& text, bool rightToLeft, fonts::FontId first = 0);

}  // namespace tt
