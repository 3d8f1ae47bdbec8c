/*
 * Checks that texts are found for the device's language, that the fonts can draw them, and that a
 * LocalizationItem falls back when its language is absent. The tests that change the device
 * language leave it at English, since it is shared state.
 */
#include "game/shell/localization.h"

#include <gmock/gmock.h>

#include "engine/text/text_layout.h"

namespace tt {
namespace {

using enum SystemLanguage;

TEST(Localization, EachDeviceReadsItsOwnFile) {
  for (const auto& [language, skip] : {std::pair(English, "Skip"),
                                       {German, "Überspringen"},
                                       {Chinese, "跳过"},
                                       {ChineseSimplified, "跳过"},
                                       {ChineseTraditional, "跳過"}}) {
    EXPECT_EQ(LocalizationConfig(language).Get("skip"), skip);
  }
  const LocalizationConfig english(English);
  // A key without an entry comes back as itself, an enum key as its name.
  EXPECT_EQ(english.Get("Skip it"), "Skip it");
  EXPECT_EQ(english.Get(LocalizationKey::mail_system), "mail_system");
}

TEST(Localization, TheFontsHaveEveryLetterOfEveryText) {
  for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
    Device::SetLanguage(language);
    const LocalizationConfig texts(language);
    for (const LocalizationKey key : EnumValues<LocalizationKey>()) {
      const std::vector<PlacedGlyph> glyphs = LayOutText(texts.Get(key), {}, {}).glyphs;
      // Fonts use glyph 0 for a character they lack; an empty layout fails as well.
      EXPECT_TRUE(!glyphs.empty() && std::ranges::count(glyphs, 0u, &PlacedGlyph::id) == 0) << texts.Get(key);
    }
  }
  Device::SetLanguage(English);
}

TEST(Localization, AnItemFallsBackToPlainChineseAndThenToItsDefault) {
  const LocalizationItem item{"fish", {{Chinese, "鱼"}, {German, "Fisch"}}};
  // German has its own text, traditional Chinese takes the plain Chinese one, and English, with
  // neither, gets "fish".
  for (const auto& [language, text] : {std::pair(German, "Fisch"), {ChineseTraditional, "鱼"}, {English, "fish"}}) {
    Device::SetLanguage(language);
    EXPECT_EQ(item.Get(), text);
  }
}

}  // namespace
}  // namespace tt
