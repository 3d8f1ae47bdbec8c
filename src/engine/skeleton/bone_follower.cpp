#include "engine/skeleton/bone_follower.h"

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(BoneFollower);

void BoneFollower::OnLoaded() {
  if (!skeleton) skeleton = node().GetAbove<Skeleton>();
}

void BoneFollower::SetBone(std::string name) { Follow(skeleton, std::move(name)); }

void BoneFollower::Follow(Ref<Skeleton> newSkeleton, std::string boneName) {
  Release();
  skeleton = newSkeleton;
  bone = std::move(boneName);
  isMissing = false;
  if (IsActive()) LateUpdate();
}

void BoneFollower::OnDisable() { Release(); }

BoneFollower::~BoneFollower() { node().ForgetPlacer(*this); }

/// Where the node was left to it, it is placed now, as it would have been in the latest frame.
void BoneFollower::Release() {
  if (node().ForgetPlacer(*this)) PlaceNow();
  if (target && drivesBone) target->Pin(std::nullopt);
  target = nullptr;
}

Bone* BoneFollower::Target() {
  if (!target && skeleton && !bone.empty() && !isMissing) {
    target = skeleton->FindBone(bone);
    isMissing = !target;
    if (isMissing) skeleton->Data().ReportMissing("bone", bone);
  }
  return target.get();
}

void BoneFollower::LateUpdate() {
  Bone* followed = Target();
  if (!followed) return;
  Node& own = node();
  // The bone is held where the node is before the skeleton is drawn, whoever looks at the node.
  if (drivesBone) return followed->PinToWorld(own.Position());
  own.PlaceLater(*this);
}

void BoneFollower::PlaceNow() {
  Bone* followed = Target();
  if (!followed) return;
  Node& own = node();

  Affine place = followed->WorldPlacement();
  if (const Ref<Node> parent = own.Parent()) place = Affine::From(parent->WorldMatrix()).Inverse() * place;
  own.SetLocalPosition({place.origin, own.LocalPosition().z});

  // A mirrored bone's x axis points backwards, so the angle is that of its y axis: upright stays upright.
  if (followsRotation) own.SetLocalAngles({0, 0, Degrees(std::atan2(-place.y.x, place.y.y))});
  Vec3 scale = own.LocalScale();
  if (followsScale) scale = {followed->PosedScale(), scale.z};
  if (followsFlip) scale.x = std::copysign(scale.x, place.Determinant() < 0 ? -1.f : 1.f);
  if (scale != own.LocalScale()) own.SetLocalScale(scale);
}

}  // namespace tt
