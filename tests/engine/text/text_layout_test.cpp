#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/device/locale.h"
#include "engine/text/utf8.h"

namespace tt {
namespace {

using testing::ElementsAre;

/// The visible characters of each line, as they stand from left to right.
std::vector<std::string> LinesOf(std::string_view text, const TextStyle& style, Vec2 box) {
  const std::u32string characters = DecodeUtf8(text);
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
  for (const char* bad : {"\x80z", "\xE6\xB5z", "\xC0\x80z", "\xED\xA0\x80z", "\xF7\xBF\xBF\xBFz"}) {
    EXPECT_EQ(DecodeUtf8(bad), U"\uFFFDz");
  }
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  const TextStyle style{.size = 100};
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
  EXPECT_EQ(LayOutText("a\n\nb", style, {}).lineCount, 3);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordOrOverflow) {
  const TextStyle style{.size = 100, .minSize = 20};
  EXPECT_EQ(LayOutText("Hai", style, {400, 400}).fontSize, 100);
  EXPECT_EQ(LayOutText("Perlenschlafzimmer", style, {400, 400}).lineCount, 1);
  EXPECT_LE(LayOutText("one two three four five six", style, {400, 150}).size.y, 150);
  EXPECT_EQ(LayOutText("one two three four five six", style, {40, 15}).fontSize, 20);
}

TEST(TextLayout, ArabicRunsLeftwardsAroundNumbersAndStartsOnTheTopLine) {
  const TextStyle style{.size = 100, .align = {0, 1}, .rightToLeft = true};
  EXPECT_THAT(LinesOf("سمك 12 ملح!", style, {}), ElementsAre("!حلم12كمس"));
  EXPECT_THAT(LinesOf("سمك ملح", style, {300, 0}), ElementsAre("كمس", "حلم"));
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
