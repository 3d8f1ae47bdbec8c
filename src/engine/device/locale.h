#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace tt {

ENUM(SystemLanguage, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, German, French, Spanish,
     Portuguese, Indonesian, Turkish, Vietnamese, Arabic);

bool IsChinese(SystemLanguage language);
/// Reads a member name in any case ("German") or a locale ("de", "zh-TW", "pt_BR.UTF-8").
std::optional<SystemLanguage> ParseLanguage(std::string_view text);

/// Until `ReadLocale` or a setter says otherwise the device is English and in no country, so tests and scripts run
/// the same on every machine.
namespace Device {

SystemLanguage Language();
/// Two capital letters ("CN"), or the empty text when it is not known.
const std::string& Country();

/// Takes both from the user's locale settings. A language that the game does not speak counts as English.
void ReadLocale();
/// What is set here holds over the locale.
void SetLanguage(SystemLanguage language);
void SetCountry(std::string country);

}  // namespace Device
}  // namespace tt
