#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;

/// The game's one typeface: a round Latin face with others behind it for the letters that it lacks.
/// A font file is opened when a text first needs it.
namespace tt::fonts {

/// A font's place in the fallback order.
using FontId = uint8_t;

/// A glyph as rows of coverage, top row first.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< From the pen to the left edge.
  int top = 0;   ///< From the baseline up to the top edge.
  std::vector<uint8_t> coverage;
};

/// The first font that has the character, or the first font when none does.
FontId FontFor(char32_t character, FontId first = 0);
/// The names of the files of those that this device has.
std::vector<std::string> Installed();
/// By such a name; the game's own for one that is unknown.
FontId Named(std::string_view name);
bool Covers(FontId font, char32_t character);

/// The font as the shaper sees it, kShapingUnits to the em; null when its file is missing.
hb_font_t* Shaper(FontId font);
inline constexpr int kShapingUnits = 4096;

/// Draws a glyph `pixels` to the em, grown all round by `outline` pixels.
GlyphBitmap Rasterize(FontId font, uint32_t glyph, int pixels, int outline);

}  // namespace tt::fonts
