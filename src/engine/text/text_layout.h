#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/fonts.h"

namespace tt {

struct TextStyle {
  float size = 48;
  /// Above zero, the text shrinks as far as this to fit its box without splitting a word; one that does not fit even
  /// then shrinks further, so that it is never drawn past its box.
  float minSize = 0;
  float lineSpacing = 1;
  /// Where the text stands in its box: (0, 0) is bottom left, (1, 1) top right. Right to left mirrors x.
  Vec2 align{0.5f, 0.5f};
  bool wrap = true;
  bool rightToLeft = false;
  /// The font that is tried first.
  fonts::FontId font = 0;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  fonts::FontId font = 0;
  uint32_t id = 0;
  uint32_t character = 0;  ///< Counted in code points from the start of its paragraph.
  Vec2 pen{};
};

struct TextLayout {
  float fontSize = 0;  ///< After shrinking.
  Vec2 size{};
  int lineCount = 0;
  Vec2 end{};                       ///< On the baseline, where the next letter would go.
  std::vector<PlacedGlyph> glyphs;  ///< Line by line, left to right.
};

/// Shapes, wraps and aligns a UTF-8 text in a box whose bottom left corner is the origin.
/// A side of zero sets no limit in its direction.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace tt
