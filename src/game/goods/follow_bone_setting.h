#pragma once

#include "engine/core/enum.h"

namespace tt {

struct FollowBoneSetting {
  /// How a hand carries a thing.
  NESTED_ENUM(BoneType, def, food, clothes, toushi, pet, baby, kettle, cup, wand, makeup, kitchenWare, perfume);
};

}  // namespace tt
