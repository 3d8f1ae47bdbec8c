#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tt {

class Bone;
class Skeleton;

/// Keeps its node on a bone: a toy in a hand, a rider on a fish. The node's z stays its own. It moves the node only
/// when the node's placement, or that of something below it, is read: a skeleton that nobody looks at, and whose
/// hands hold nothing that is drawn, has its bones worked out for nobody.
class BoneFollower : public Component, private Placer {
 public:
  COMPONENT(BoneFollower, Component, skeleton, bone, followsRotation, followsScale, followsFlip, drivesBone)

  /// Changes bone, and moves there at once. An empty name follows nothing.
  void SetBone(std::string name);
  void Follow(Ref<Skeleton> newSkeleton, std::string boneName);
  const std::string& BoneName() const { return bone; }

  void OnLoaded() override;
  void LateUpdate() override;
  void OnDisable() override;
  ~BoneFollower() override;

  bool followsRotation = true;
  /// Takes the bone's own scale as its local scale.
  bool followsScale = false;
  /// Mirrors the node whenever the bone is mirrored.
  bool followsFlip = true;
  /// The other way round: the bone's joint is held on the node.
  bool drivesBone = false;

 private:
  Bone* Target();
  void Release();
  void PlaceNow() override;

  /// A template that names none gets the nearest one at or above this node.
  Ref<Skeleton> skeleton;
  std::string bone;
  Ref<Bone> target;
  bool isMissing = false;
};

}  // namespace tt
