/*
 * Finds the words for a key in the device's language and puts them on labels. The table is read
 * from one language file at first use, and a key that it lacks shows as its own name.
 * LocalizedText fills its label once, on creation.
 */
#include "game/shell/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace tt {

DEFINE_TYPE(LocalizedText);

namespace {

constexpr std::string_view kSupportedLangs[] = {
    "Chinese", "ChineseTraditional", "Japanese",   "Korean",  "German",     "French",
    "Spanish", "Portuguese",         "Indonesian", "Turkish", "Vietnamese", "Arabic"};

}  // namespace

const LocalizationConfig& LocalizationConfig::Instance() {
  // Kept from the first call on, so a later change of the device's language does not reload the
  // table.
  static const LocalizationConfig instance(Device::Language());
  return instance;
}

LocalizationConfig::LocalizationConfig(SystemLanguage language) {
  // A file that cannot be loaded leaves the table empty, and lookups then give the names of the
  // keys.
  if (const auto file = Assets::Load<TextAsset>(PathOf(FileLanguage(language))))
    FromValue(ParseJson(file->text), datas);
}

std::string LocalizationConfig::PathOf(const std::string& fileLanguage) {
  return "general/config/binary/langs/" + fileLanguage + "-lang.json";
}

std::string LocalizationConfig::FileLanguage(SystemLanguage language) {
  // German reads "German-lang.json", while a language outside the list, such as Italian, reads
  // "en-lang.json".
  if (Contains(kSupportedLangs, EnumName(language))) return EnumName(language);
  return IsChinese(language) ? "Chinese" : "en";
}

std::string LocalizationConfig::Get(LocalizationKey key) const {
  const auto found = datas.find(key);
  return found != datas.end() ? found->second : EnumName(key);
}

std::string LocalizationConfig::Get(std::string_view key) const {
  const std::optional<LocalizationKey> member = ParseEnum<LocalizationKey>(key);
  // Text that is no key comes back unchanged, so a caller may pass either.
  return member ? Get(*member) : std::string(key);
}

const std::string& LocalizationItem::Get() const {
  auto found = values.find(Device::Language());
  // A Chinese variant without its own entry takes the plain Chinese one before the default.
  if (found == values.end() && IsChinese(Device::Language())) found = values.find(SystemLanguage::Chinese);
  return found != values.end() ? found->second : defaultValue;
}

void LocaleUtil::SetTextEx(TextBlock& label, std::string_view content) {
  // Set on every call, so that a label used again does not keep an earlier direction.
  label.rightToLeft = Device::Language() == SystemLanguage::Arabic;
  label.SetText(content);
}

void LocaleUtil::SetTextEx(TextBlock& label, LocalizationKey key) {
  SetTextEx(label, LocalizationConfig::Instance().Get(key));
}

void LocalizedText::OnCreate() { LocaleUtil::SetTextEx(node().Require<TextBlock>(), key); }

}  // namespace tt
