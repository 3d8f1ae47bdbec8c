#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/reflect.h"

namespace tt {

/// The clip table: the address of each SoundType's clip, by member name.
struct SoundPathInfo {
  FIELDS(soundsPathDic_common, soundsPathDic_zh, soundsPathDic_en)
  using Paths = std::map<std::string, std::string>;
  static constexpr std::string_view kPath = "general/sounds/soundsPath.json";

  /// Nothing when the content has no table.
  static std::optional<SoundPathInfo> Read();

  Paths soundsPathDic_common;
  Paths soundsPathDic_zh;  ///< Voices for a Chinese device
  Paths soundsPathDic_en;  ///< Voices for every other
};

}  // namespace tt
