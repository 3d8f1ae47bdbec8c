// Gathers the texts of every "*.texts.yaml" into one file a language.

#include "bake/step.h"
#include "bake/yaml.h"
#include "game/shell/localization.h"

namespace tt {
namespace {

using Tables = std::map<std::string, Value>;

void AddText(Tables& tables, const std::string& key, const Value& translations) {
  if (!ParseEnum<LocalizationKey>(key)) translations.Fail(fmt::format("'{}' is no LocalizationKey", key));
  for (const auto& [language, text] : translations.AsMap()) {
    if (!tables.contains(language)) text.Fail(fmt::format("the game does not speak '{}'", language));
  }
  // Goes by the tables and not by the translations, so a language that was left out is noticed as
  // well. The tables are shared by all source files, which is how a key given in two of them shows
  // up.
  for (auto& [language, table] : tables) {
    if (table.Find(key)) translations.Fail(fmt::format("'{}' is given twice", key));
    if (!translations.Find(language)) translations.Fail(fmt::format("'{}' has no text in {}", key, language));
    table.Set(key, translations[language].AsString());
  }
}

void BakeLanguages(Bake& bake) {
  Tables tables;
  for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
    tables[LocalizationConfig::FileLanguage(language)] = Value::Map();
  }
  for (const std::string& path : bake.Sources(".texts.yaml")) {
    const Value texts = LoadYaml(bake, path);
    for (const auto& [key, translations] : texts.AsMap()) AddText(tables, key, translations);
  }
  for (const auto& [language, table] : tables) {
    // AddText gives every table the same keys, so the tables are either all empty or all filled.
    // Without any texts no file is written.
    if (!table.AsMap().empty()) bake.Write(LocalizationConfig::PathOf(language), ToJson(table, JsonStyle::Readable));
  }
}
BAKE_STEP(kAssets, BakeLanguages);

}  // namespace
}  // namespace tt
