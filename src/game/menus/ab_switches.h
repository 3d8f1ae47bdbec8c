#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace tt {

/// Chooses between variants of the tutorial, the hub and the furniture board. Nothing is fetched from anywhere.
class FirebaseABTest {
 public:
  static constexpr std::string_view noobGuideKey = "tutorial";
  static constexpr std::string_view furnRoom_noobGuideKey = "tutorial_place";
  static constexpr std::string_view lessADKey = "less_ad";
  static constexpr std::string_view map = "map";

  static FirebaseABTest& Instance();

  /// Nothing when the key is absent or its value is not a text.
  std::optional<std::string> GetConfig(std::string_view key) const;
  void InitRemoteConfig();

  /// Whether the furnished home has hints of its own.
  static constexpr bool Is_furnRoom_noobGuideKey_A() { return false; }
  /// Whether the hub's camera flies to a building before it is entered.
  static constexpr bool Is_furnRoom_Map_A() { return true; }
  /// Whether the furniture board shows an advertisement at every third press.
  static constexpr bool Is_lessAD_A() { return false; }

  /// A developer's place may change these.
  Value defaults = Value::Map{{std::string(lessADKey), "0"}, {std::string(map), "0"}};
};

}  // namespace tt
