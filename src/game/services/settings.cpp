/*
 * Loads the game's settings once, on first use, and joins addresses to paths.
 */
#include "game/services/settings.h"

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace tt {

Settings& Settings::Get() {
  static Settings settings = [] {
    Settings read;
    DataFolder::Get().Load("settings.json",
                           [&](std::string_view text) { read = FromValue<Settings>(ParseJson(text)); });
    return read;
  }();
  return settings;
}

// Both "a" and "a/" joined to "b" give "a/b".
std::string Settings::Url(std::string_view address, std::string_view path) {
  return fmt::format("{}{}{}", address, address.ends_with('/') ? "" : "/", path);
}

}  // namespace tt
