#pragma once

#include <string>

#include "engine/scene/node.h"

namespace tt {

class Chair;
class Skeleton;

/// A ride that moves while somebody is on it: its skeleton loops "dian" from when a rider is put on its seat, and
/// "moren" once one leaves.
class Chair_Spine : public Component {
 public:
  COMPONENT(Chair_Spine, Component, chair, skeletonAni, FireBaseID)

  void Start() override;

  /// The first seat and the first skeleton below it, when unset.
  Ref<Chair> chair;
  Ref<Skeleton> skeletonAni;
  /// Counted when a rider is put on; nothing is counted while it is empty.
  std::string FireBaseID;

 private:
  void Ride(bool riding);
};

}  // namespace tt
