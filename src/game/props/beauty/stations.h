#pragma once

// The beauty shops' places to stand: the mirror spot and the stage spots, which offer whoever stands in them the
// motions of their `interType`, as any seat with motions does.

#include "game/props/inter_vessel.h"

namespace tt {

/// The spot before a mirror.
class TevJingziVessel : public Vessel_WithInter {
 public:
  COMPONENT(TevJingziVessel, Vessel_WithInter)
};

/// A spot on the photo stage.
class TevWuTaiVessel : public Vessel_WithInter {
 public:
  COMPONENT(TevWuTaiVessel, Vessel_WithInter)
};

}  // namespace tt
