#include "game/core/audio/sound_table.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/assets/assets.h"
#include "game/core/enums/sound_type.h"

namespace tt {
namespace {

/// Sounds without a member are numbered from here, for this run only: they are always stored by name.
constexpr int kFirstUnlistedNumber = 1'000'000;

/// Read once for the content folder in use; again only where a tool or a test points the content elsewhere.
const std::vector<std::string>& RecipeNames() {
  static std::optional<std::string> readFrom;
  static std::vector<std::string> names;
  if (readFrom == Assets::Root()) return names;
  readFrom = Assets::Root();
  names.clear();
  const SoundPathInfo table = SoundPathInfo::Read().value_or(SoundPathInfo{});
  for (const auto& [name, path] : table.soundsPathDic_common) names.push_back(name);
  return names;
}

}  // namespace

std::optional<SoundPathInfo> SoundPathInfo::Read() {
  const std::optional<std::string> text = Assets::ReadFile(kPath);
  return text ? std::optional(FromValue<SoundPathInfo>(ParseJson(*text))) : std::nullopt;
}

std::optional<SoundType> FindSound(std::string_view name) {
  if (const std::optional<SoundType> member = ParseEnum<SoundType>(name)) return member;
  const auto found = std::find(RecipeNames().begin(), RecipeNames().end(), name);
  if (found == RecipeNames().end()) return std::nullopt;
  return static_cast<SoundType>(kFirstUnlistedNumber + (found - RecipeNames().begin()));
}

std::string SoundName(SoundType sound) {
  const int64_t index = static_cast<int64_t>(sound) - kFirstUnlistedNumber;
  return index >= 0 && index < std::ssize(RecipeNames()) ? RecipeNames()[index] : EnumName(sound);
}

Value Codec<SoundType>::Write(const SoundType& data) {
  const std::string name = SoundName(data);
  return FindSound(name) ? Value(name) : Value(static_cast<int>(data));
}

void Codec<SoundType>::Read(const Value& value, SoundType& data, ReadContext& /*context*/) {
  const std::optional<SoundType> named = value.IsString() ? FindSound(value.AsString()) : std::nullopt;
  data = named ? *named : static_cast<SoundType>(detail::ReadEnum(DescribeEnum(data), value));
}

}  // namespace tt
