#pragma once

#include "engine/core/math.h"

namespace tt {

class ICharaInsideVesselPar;
class TouchItem;

/// Something that scrolls the place when it is carried to the edge of the screen.
class IEdgeCamMove {
 public:
  virtual ~IEdgeCamMove() = default;
  bool canEdgeMoveCam = true;
};

/// Helpers for what happens during a drag.
namespace InterExtension {

/// How far the place scrolls in this frame, at the least.
float moveSpeed();
/// Call it in every frame of a drag.
void EdgeCamMove_Drag(IEdgeCamMove& iEdgeCamMove, TouchItem& touchItem);
/// How much smaller a thing looks for being that far up the floor, between "LowGroundLine" and "GroundLine".
float UpdatePerspectiveState(Vec2 posW);

void SetInsideVesselCanUse(ICharaInsideVesselPar& insideVesselPar, bool canUse);
void SetInsideHandVesselCanUse(ICharaInsideVesselPar& insideVesselPar, bool canUse);

}  // namespace InterExtension
}  // namespace tt
