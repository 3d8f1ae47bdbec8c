#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/device/locale.h"
#include "engine/scene/component.h"
#include "game/shell/localization_key.h"

namespace tt {

class TextBlock;

/// Every text that the game shows, in the device's language.
class LocalizationConfig {
 public:
  /// Loaded on first use; the language does not change during a run.
  static const LocalizationConfig& Instance();
  explicit LocalizationConfig(SystemLanguage language);

  /// What a language's file is called: its own name, "Chinese" for simplified Chinese, and otherwise "en".
  static std::string FileLanguage(SystemLanguage language);
  static std::string PathOf(const std::string& fileLanguage);

  /// The key's own name when it has no text.
  std::string Get(LocalizationKey key) const;
  /// The text of the key of that name; anything else comes back unchanged.
  std::string Get(std::string_view key) const;

 private:
  std::unordered_map<LocalizationKey, std::string> datas;
};

/// A text that carries its own translations.
struct LocalizationItem {
  FIELDS(defaultValue, values)

  const std::string& Get() const;

  std::string defaultValue;
  std::unordered_map<SystemLanguage, std::string> values;
};

namespace LocaleUtil {

/// Sets a label's text, right to left exactly when the device is in Arabic.
void SetTextEx(TextBlock& label, std::string_view content);
void SetTextEx(TextBlock& label, LocalizationKey key);

}  // namespace LocaleUtil

/// Fills the label of its node with a text that never changes.
class LocalizedText : public Component {
 public:
  COMPONENT(LocalizedText, Component, key)

  void OnCreate() override;

  LocalizationKey key{};
};

}  // namespace tt
