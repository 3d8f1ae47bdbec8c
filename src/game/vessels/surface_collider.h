#pragma once

#include "engine/physics/collider.h"

namespace tt {

/// The catching area of a table top or a shelf: a box that lays itself round the vessel's points. It reaches below them
/// too, since a child who aims at a shelf often lets go a little low.
class SurfaceCollider : public BoxCollider {
 public:
  COMPONENT(SurfaceCollider, BoxCollider, above, below, beside)

  void OnLoaded() override;

  float above = 0.5f;
  float below = 0.6f;
  float beside = 0.2f;
};

}  // namespace tt
