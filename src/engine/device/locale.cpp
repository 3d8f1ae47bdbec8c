/*
 * Works out the device's language and country in two layers: what the locale says and what a
 * setter chose. ReadLocale fills the first from environment variables, the setters fill the
 * second, and the getters prefer the second, so a later ReadLocale does not undo a choice. Locale
 * text is split by LocaleName and compared in capitals.
 */
#include "engine/device/locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace tt {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"EN", English}, {"ZH", ChineseSimplified}, {"JA", Japanese},   {"KO", Korean},  {"DE", German},     {"FR", French},
    {"ES", Spanish}, {"PT", Portuguese},        {"ID", Indonesian}, {"TR", Turkish}, {"VI", Vietnamese}, {"AR", Arabic},
};

SystemLanguage localeLanguage = English;
std::string localeCountry;
std::optional<SystemLanguage> chosenLanguage;
std::optional<std::string> chosenCountry;

std::string Capitals(std::string_view text) {
  std::string capitals(text);
  for (char& letter : capitals) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return capitals;
}

/// The parts of "zh_TW.UTF-8@modifier" or "zh-Hant", in capitals.
struct LocaleName {
  std::string language, region;

  explicit LocaleName(std::string_view text) {
    // Drops the encoding and modifier, and at a colon the rest of a list: "de:fr" is read as "de"
    // alone. With none of these the search gives npos and the whole text stays.
    text = text.substr(0, text.find_first_of(".@:"));
    const size_t split = text.find_first_of("_-");
    language = Capitals(text.substr(0, split));
    // Everything after the first separator, so "zh-Hant-TW" gives "HANT-TW".
    if (split != std::string_view::npos) region = Capitals(text.substr(split + 1));
  }
};

std::string_view FirstSetting(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    // A variable set to nothing counts as unset, and the next one is tried.
    if (const char* setting = std::getenv(variable); setting && *setting) return setting;
  }
  return {};
}

}  // namespace

bool IsChinese(SystemLanguage language) {
  return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
  for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
    if (Capitals(EnumName(language)) == Capitals(text)) return language;
  }
  const LocaleName name(text);
  const bool isTraditional =
      name.region == "TW" || name.region == "HK" || name.region == "MO" || name.region.starts_with("HANT");
  // Has to come before the table, where ZH means Simplified whatever the region.
  if (name.language == "ZH" && isTraditional) return ChineseTraditional;
  for (const auto& [code, language] : kCodes) {
    if (code == name.language) return language;
  }
  return std::nullopt;
}

SystemLanguage Device::Language() { return chosenLanguage.value_or(localeLanguage); }

const std::string& Device::Country() { return chosenCountry ? *chosenCountry : localeCountry; }

void Device::ReadLocale() {
  localeLanguage = ParseLanguage(FirstSetting({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})).value_or(English);
  const LocaleName name(FirstSetting({"LC_ALL", "LC_ADDRESS", "LANG"}));
  // A script is no country: "pt_BR" gives "BR", but "zh-Hant" leaves the country empty.
  localeCountry = name.region.size() == 2 ? name.region : "";
}

void Device::SetLanguage(SystemLanguage language) { chosenLanguage = language; }

void Device::SetCountry(std::string country) { chosenCountry = std::move(country); }

}  // namespace tt
