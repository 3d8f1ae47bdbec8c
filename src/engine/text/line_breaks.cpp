#include "engine/text/line_breaks.h"

#include <hb.h>
#include <linebreak.h>

#include <mutex>

#include "engine/device/locale.h"

namespace tt {
namespace {

/// The rules differ a little for quotation marks and the like in these.
const char* RulesFor(SystemLanguage language) {
  if (IsChinese(language)) return "zh";
  if (language == SystemLanguage::Japanese) return "ja";
  if (language == SystemLanguage::Korean) return "ko";
  return nullptr;
}

bool KeepsWordsWhole(SystemLanguage language) {
  return language == SystemLanguage::Japanese || language == SystemLanguage::Korean;
}

/// A letter or a digit: what a word is made of, unlike spaces, punctuation and symbols.
bool IsPartOfWord(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<bool> LineStarts(std::u32string_view text) {
  static std::once_flag isReady;
  std::call_once(isReady, init_linebreak);
  std::vector<bool> starts(text.size(), false);
  if (text.empty()) return starts;

  const SystemLanguage language = Device::Language();
  // Entry i tells whether a line may end after character i.
  std::vector<char> ends(text.size());
  static_assert(sizeof(utf32_t) == sizeof(char32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), RulesFor(language), ends.data());
  const bool keepsWords = KeepsWordsWhole(language);
  for (size_t i = 1; i < text.size(); ++i) {
    const bool mayBreak = ends[i - 1] == LINEBREAK_ALLOWBREAK || ends[i - 1] == LINEBREAK_MUSTBREAK;
    starts[i] = mayBreak && !(keepsWords && IsPartOfWord(text[i - 1]) && IsPartOfWord(text[i]));
  }
  return starts;
}

}  // namespace tt
