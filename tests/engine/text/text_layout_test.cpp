/*
 * Lays out short texts and checks where lines break, how far the font shrinks and whether the ink
 * stays inside its box. `LinesOf` turns placed glyphs back into readable lines, and `InkOf`
 * rasterizes them to measure what is drawn. The device language is shared state that steers the
 * layout, so tests that change it set English again before they end.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/device/locale.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace tt {
namespace {

using testing::ElementsAre;

/// The visible characters of each line, as they stand from left to right.
std::vector<std::string> LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::u32string characters = DecodeUtf8(text);
  // Glyphs of one line share a baseline, and `std::greater` puts the highest first, so lines come
  // out from top to bottom. A line without glyphs leaves no entry.
  std::map<float, std::u32string, std::greater<>> byBaseline;
  for (const PlacedGlyph& glyph : LayOutText(text, style, box).glyphs) {
    byBaseline[glyph.pen.y] += characters[glyph.character];
  }
  std::vector<std::string> lines;
  for (const auto& [baseline, line] : byBaseline) lines.push_back(EncodeUtf8(line));
  return lines;
}

TEST(Utf8, KeepsEveryLengthAndReplacesWhatIsMalformed) {
  EXPECT_EQ(DecodeUtf8("aß海🐠"), U"aß海🐠");
  EXPECT_EQ(EncodeUtf8(U"aß海🐠"), "aß海🐠");
  // In turn: a stray continuation byte, a three-byte sequence cut short, an overlong zero, a
  // surrogate, and a value above U+10FFFF. Each becomes one replacement character, however many
  // bytes it spans, and the `z` after it survives.
  for (const char* bad : {"\x80z", "\xE6\xB5z", "\xC0\x80z", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz"}) {
    EXPECT_EQ(DecodeUtf8(bad), U"\uFFFDz");
  }
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  const TextStyle style{.size = 100};
  // Spaces place no glyph, so the expected lines lack them. A minus stays with its number, French
  // keeps the question mark with the word before it despite the space, and a width of 1 still
  // gives each line one character.
  const struct {
    SystemLanguage language;
    std::string_view text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {SystemLanguage::English, "sea horse race", 520, {"seahorse", "race"}},
      {SystemLanguage::English, "sea-horse", 450, {"sea-", "horse"}},
      {SystemLanguage::English, "from -30", 350, {"from", "-30"}},
      {SystemLanguage::German, "Wer kommt mit?", 650, {"Werkommt", "mit?"}},
      {SystemLanguage::French, "On y va ?", 360, {"Ony", "va?"}},
      // Chinese may break between any two characters, but never before a full stop.
      {SystemLanguage::Chinese, "海底小镇欢迎你", 320, {"海底小", "镇欢迎", "你"}},
      {SystemLanguage::Chinese, "你好。再见", 220, {"你", "好。", "再见"}},
      // Japanese and Korean keep words whole.
      {SystemLanguage::Japanese, "いえに もどす", 520, {"いえに", "もどす"}},
      {SystemLanguage::Japanese, "あそぶ。またね", 520, {"あそぶ。", "またね"}},
      {SystemLanguage::Korean, "바다 정원에", 320, {"바다", "정원에"}},
      {SystemLanguage::English, "mmm", 1, {"m", "m", "m"}},
  };
  for (const auto& [language, text, width, lines] : cases) {
    Device::SetLanguage(language);
    EXPECT_EQ(LinesOf(text, style, {width, 0}), lines) << text;
  }
  Device::SetLanguage(SystemLanguage::English);
  // The empty middle line counts, though it has no glyph that `LinesOf` could show.
  EXPECT_EQ(LayOutText("a\n\nb", style, {}).lineCount, 3);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordOrOverflow) {
  const TextStyle style{.size = 100, .minSize = 20};
  EXPECT_EQ(LayOutText("Hai", style, {400, 400}).fontSize, 100);
  EXPECT_EQ(LayOutText("Perlenschlafzimmer", style, {400, 400}).lineCount, 1);
  EXPECT_LE(LayOutText("one two three four five six", style, {400, 150}).size.y, 150);
  // Too long even at its least size, it is drawn smaller still rather than past its box.
  const TextLayout crammed = LayOutText("one two three four five six", style, {40, 15});
  EXPECT_LT(crammed.fontSize, 20);
  EXPECT_LE(crammed.size.x, 40 * 1.0001f);
  EXPECT_LE(crammed.size.y, 15 * 1.0001f);
}

/// How far the ink of a laid-out text reaches, from the bottom left corner of its box.
Rect InkOf(const TextLayout& layout) {
  // Starts inside out, so the first glyph with ink sets all four sides; text without ink returns
  // it unchanged.
  Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
  // Bitmaps are made at whole pixel sizes and scaled back: a font size of 30.4 is rasterized at
  // 30, and its extents are multiplied by about 1.013. The size must be at least 0.5, or this
  // rounds to 0 and the scale divides by it.
  const int pixels = static_cast<int>(std::round(layout.fontSize));
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const fonts::GlyphBitmap bitmap = fonts::Rasterize(glyph.font, glyph.id, pixels, 0);
    if (bitmap.coverage.empty()) continue;
    const Vec2 scale(layout.fontSize / static_cast<float>(pixels));
    // `top` is measured upwards from the pen, so with a top of 30 and a height of 40 the ink
    // begins 10 below the baseline.
    const Vec2 min = glyph.pen + Vec2(bitmap.left, bitmap.top - bitmap.height) * scale;
    ink = {glm::min(ink.min, min), glm::max(ink.max, min + Vec2(bitmap.width, bitmap.height) * scale)};
  }
  return ink;
}

TEST(TextLayout, ABoxHoldsTheInkOfItsTextWholeInEveryLanguage) {
  // The building button's words beside its icon, each language's, in a box of its size that does not wrap.
  const TextStyle style{.size = 48, .minSize = 20, .wrap = false};
  const Vec2 box(108, 66);
  const struct {
    SystemLanguage language;
    std::string_view text;
  } cases[] = {
      {SystemLanguage::English, "Build"},
      {SystemLanguage::English, "Built"},
      {SystemLanguage::Chinese, "已建造"},
      {SystemLanguage::ChineseTraditional, "已建造"},
      {SystemLanguage::Japanese, "かんせい"},
      {SystemLanguage::Korean, "완성"},
      {SystemLanguage::German, "Gebaut"},
      {SystemLanguage::French, "Construire"},
      {SystemLanguage::Spanish, "Construida"},
      {SystemLanguage::Portuguese, "Construída"},
      {SystemLanguage::Indonesian, "Sudah dibangun"},
      {SystemLanguage::Turkish, "İnşa edildi"},
      {SystemLanguage::Vietnamese, "Đã xây"},
      {SystemLanguage::Arabic, "تم البناء"},
  };
  for (const auto& [language, text] : cases) {
    Device::SetLanguage(language);
    TextStyle styled = style;
    styled.rightToLeft = language == SystemLanguage::Arabic;
    const TextLayout layout = LayOutText(text, styled, box);
    const Rect ink = InkOf(layout);
    EXPECT_GE(ink.min.x, 0) << text;
    EXPECT_LE(ink.max.x, box.x) << text << " at " << layout.fontSize;
    EXPECT_GE(ink.min.y, 0) << text;
    EXPECT_LE(ink.max.y, box.y) << text;
  }
  Device::SetLanguage(SystemLanguage::English);
}

TEST(TextLayout, ArabicRunsLeftwardsAroundNumbersAndStartsOnTheTopLine) {
  const TextStyle style{.size = 100, .align = {0, 1}, .rightToLeft = true};
  // Read from the left, the last character comes first, but the digits of 12 keep their order.
  EXPECT_THAT(LinesOf("سمك 12 ملح!", style, {}), ElementsAre("!حلم12كمس"));
  EXPECT_THAT(LinesOf("سمك ملح", style, {300, 0}), ElementsAre("كمس", "حلم"));
  // The first glyph is the leftmost, so the whole word starts beyond 700: with right-to-left text,
  // an alignment of 0 means the right side.
  EXPECT_GT(LayOutText("سمك", style, {1000, 200}).glyphs.front().pen.x, 700);
}

TEST(Fonts, ChineseAndJapaneseGetTheirOwnForms) {
  Device::SetLanguage(SystemLanguage::Japanese);
  const uint32_t japanese = LayOutText("直", {}, {}).glyphs.at(0).id;
  Device::SetLanguage(SystemLanguage::English);
  EXPECT_NE(LayOutText("直", {}, {}).glyphs.at(0).id, japanese);
}

}  // namespace
}  // namespace tt
