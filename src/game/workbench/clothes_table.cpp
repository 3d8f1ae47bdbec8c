/*
 * Rewrites a table as text, one line at a time, so that only a part value within a row changes.
 * Each row's skin is looked up in the loaded clothes configs, and the first list that has it
 * supplies the name. A row without both keys, or with a skin in no list, passes through as it was.
 */
#include "game/workbench/clothes_table.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "game/core/config/look_configs.h"

namespace tt {
namespace {

/// The value of a key in a row that is written on one line; empty when the row lacks it.
std::string_view Cell(std::string_view row, std::string_view key) {
  const size_t at = row.find(key);
  if (at == row.npos) return {};
  const std::string_view rest = row.substr(at + key.size());
  return rest.substr(0, rest.find_first_of(",}"));
}

std::string Filled(std::string_view row) {
  std::string filled(row);
  const std::string_view skin = Cell(row, "skinName: "), part = Cell(row, "partType: ");
  if (skin.empty() || part.empty()) return filled;
  for (const SpineClothesConfigModel& list : ConfigManager::GetConfigModels<SpineClothesConfigModel>()) {
    if (std::ranges::count(list.skinData, skin, &ClothesSkinData::skinName) == 0) continue;
    // `part` is a view into `row`, so its offset there is also its offset in the copy.
    return filled.replace(part.data() - row.data(), part.size(), EnumName(list.partType));
  }
  return filled;
}

}  // namespace

bool FillHangUpParts(const std::filesystem::path& source) {
  const std::optional<std::string> text = ReadFile(source);
  if (!text) {
    Log::Error("There is no table at {}", source.string());
    return false;
  }
  std::string filled;
  for (const std::string_view row : Split(*text, '\n')) filled += Filled(row) + '\n';
  // Every row was given a newline, the last one too, so one is taken off; an empty result has none
  // to lose.
  filled.resize(filled.size() - !filled.empty());
  if (filled != *text) WriteFileAtomically(source, filled);
  return true;
}

}  // namespace tt
