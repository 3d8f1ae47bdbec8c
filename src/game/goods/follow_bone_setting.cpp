/*
 * Maps the way a thing is carried to the bone that carries it, and to whether it follows that
 * bone's rotation or local scale, both of which are off unless a case sets them.
 */
#include "game/goods/follow_bone_setting.h"

namespace tt {

FollowBoneSetting::BoneAttribute FollowBoneSetting::GetBoneAttr(BoneType boneType) {
  switch (boneType) {
    case BoneType::food:
      return {.boneName = "shouchi", .isFollowLocalScale = true};
    case BoneType::toushi:
      return {"toushi"};
    case BoneType::pet:
      return {"chongwu_guadian"};
    case BoneType::baby:
      return {"baobao_guadian"};
    case BoneType::kettle:
    case BoneType::makeup:
      return {.boneName = "shiwu", .isFollowRotation = true};
    case BoneType::cup:
    case BoneType::kitchenWare:
      return {.boneName = "shouchi", .isFollowRotation = true};
    case BoneType::wand:
      return {.boneName = "fazhang", .isFollowRotation = true};
    case BoneType::perfume:
      return {"shouchi"};
    // Takes def and clothes, which have no case of their own.
    default:
      return {"yifu_guadian"};
  }
}

}  // namespace tt
