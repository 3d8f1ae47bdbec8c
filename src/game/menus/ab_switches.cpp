/*
 * Keeps the variant switches as texts in one shared table, where InitRemoteConfig overwrites three
 * keys and leaves `map` as it was.
 */
#include "game/menus/ab_switches.h"

namespace tt {

FirebaseABTest& FirebaseABTest::Instance() {
  static FirebaseABTest switches;
  return switches;
}

std::optional<std::string> FirebaseABTest::GetConfig(std::string_view key) const {
  return defaults[key].IsString() ? std::optional(defaults[key].AsString()) : std::nullopt;
}

// Turns less_ad from its initial "0" to "1".
void FirebaseABTest::InitRemoteConfig() {
  defaults.Set(noobGuideKey, "0");
  defaults.Set(furnRoom_noobGuideKey, "0");
  defaults.Set(lessADKey, "1");
}

}  // namespace tt
