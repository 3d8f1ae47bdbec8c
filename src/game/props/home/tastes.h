#pragma once

#include <string_view>

#include "game/props/home/eat_effects.h"

namespace tt {

/// How somebody at the dinner table answers a mouthful.
struct Taste {
  /// A food with no taste of its own gets one of three plain reactions, by chance.
  static Taste Of(std::string_view foodName);

  EatEffectType effect = EatEffectType::none;
  std::string_view reaction;
  /// Empty for a plain reaction.
  std::string_view analyticsEvent = {};
};

}  // namespace tt
