/*
 * Turns a paragraph into positioned glyphs in reading order. ShapeParagraph gets a bidi level for
 * each character and the places where a line may start, then walks the text and cuts it wherever
 * font, script or level changes. ShapeRun has HarfBuzz shape one stretch and appends the result,
 * so runs must be shaped in text order. Indices count characters of the whole paragraph
 * throughout, which lets glyphs be matched with `lineStarts`.
 */
#include "engine/text/shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <memory>
#include <string_view>

#include "engine/text/line_breaks.h"

namespace tt {
namespace {

/// What has to stay the same along a stretch that is shaped in one go.
struct RunKind {
  fonts::FontId font = 0;
  hb_script_t script = HB_SCRIPT_COMMON;
  FriBidiLevel level = 0;
  bool operator==(const RunKind&) const = default;
};

bool IsAmong(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }
// U+3000 is the full-width space, U+200B the zero-width one.
bool IsSpace(char32_t c) { return IsAmong(c, U" \t\u3000\u200B"); }

std::vector<FriBidiLevel> EmbeddingLevels(const std::u32string& text, bool rightToLeft) {
  const std::vector<FriBidiChar> characters(text.begin(), text.end());
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  // Without the flag the first strong letter decides, so a name typed in Arabic reads properly in any language.
  FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_WLTR;
  fribidi_get_bidi_types(characters.data(), length, types.data());
  fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
  // Zero means failure; the text is then treated as running left to right.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    levels.assign(text.size(), 0);
  }
  return levels;
}

/// Spaces, punctuation and accents belong to no script, and stay in the run before them when its font has them.
RunKind KindOf(char32_t c, FriBidiLevel level, const RunKind& previous, fonts::FontId first) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED) return {fonts::FontFor(c, first), script, level};
  // In "ab, cd" the comma and the space take on the script of `b`, so the text stays one run if
  // the font covers them and the level does not change.
  return {fonts::Covers(previous.font, c) ? previous.font : fonts::FontFor(c, first), previous.script, level};
}

void ShapeRun(const std::u32string& text, const std::vector<bool>& lineStarts, size_t begin, size_t end, RunKind kind,
              std::vector<ShapedGlyph>& glyphs) {
  hb_font_t* shaper = fonts::Shaper(kind.font);
  if (shaper == nullptr || begin == end) return;
  const bool backwards = kind.level % 2 == 1;
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  // HarfBuzz gets the whole text but shapes only this range: letters can take their joined forms
  // from neighbours across a run's edge, and clusters count from the start of the paragraph.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      begin, static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer.get(), backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), kind.script);
  hb_shape(shaper, buffer.get(), nullptr, 0);
  // HarfBuzz returns right-to-left runs in visual order, last character first; reversing restores
  // reading order and puts a letter before its accents again.
  if (backwards) hb_buffer_reverse(buffer.get());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  constexpr float kEm = fonts::kShapingUnits;
  for (unsigned i = 0; i < count; ++i) {
    const uint32_t at = infos[i].cluster;
    // Glyphs of one cluster share its number: for clusters 3, 3, 4 the flags are true, false,
    // true, so no line can start at an accent.
    const bool startsCluster = i == 0 || infos[i - 1].cluster != at;
    glyphs.push_back({.font = kind.font,
                      .id = infos[i].codepoint,
                      .character = at,
                      .level = kind.level,
                      .isSpace = IsSpace(text[at]),
                      .startsCluster = startsCluster,
                      .mayStartLine = startsCluster && lineStarts[at],
                      .advance = static_cast<float>(positions[i].x_advance) / kEm,
                      .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / kEm});
  }
}

}  // namespace

std::vector<ShapedGlyph> ShapeParagraph(const std::u32string& text, bool rightToLeft, fonts::FontId first) {
  std::vector<ShapedGlyph> glyphs;
  if (text.empty()) return glyphs;
  const std::vector<FriBidiLevel> levels = EmbeddingLevels(text, rightToLeft);
  const std::vector<bool> lineStarts = LineStarts(text);
  RunKind run{.font = first};
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const RunKind kind = KindOf(text[i], levels[i], run, first);
    if (kind == run) continue;
    // When the very first character already differs from the initial `run`, this range is empty
    // and ShapeRun drops it.
    ShapeRun(text, lineStarts, begin, i, run, glyphs);
    run = kind;
    begin = i;
  }
  ShapeRun(text, lineStarts, begin, text.size(), run, glyphs);
  return glyphs;
}

}  // namespace tt
