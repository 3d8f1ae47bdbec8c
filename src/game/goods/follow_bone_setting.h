#pragma once

#include <string_view>

#include "engine/core/enum.h"

namespace tt {

struct FollowBoneSetting {
  /// How a hand carries a thing.
  NESTED_ENUM(BoneType, def, food, clothes, toushi, pet, baby, kettle, cup, wand, makeup, kitchenWare, perfume);

  struct BoneAttribute {
    std::string_view boneName;
    bool isFollowRotation = false;
    bool isFollowLocalScale = false;
  };
  /// The bone that carries such a thing during a motion that names none of its own.
  static BoneAttribute GetBoneAttr(BoneType boneType);
};

}  // namespace tt
