#pragma once

#include "engine/core/object.h"

namespace tt {

class Collider;

/// Something that a carried tool can work on: a cup under a kettle, a flower bed under a watering can. Every one in a
/// spawned entity is listed by itself; see HitSth::HitSthOnDrag.
class IDragHitTar {
 public:
  virtual ~IDragHitTar() = default;
  /// What the tool must overlap: the thing's touch area, or else the first collider on its node.
  virtual Ref<Collider> HitColl2D();
};

}  // namespace tt
