#pragma once

#include "engine/tween/ease.h"
#include "game/core/entity/transform.h"
#include "game/vessels/vessel_kind.h"

namespace tt {

class Goods;

/// Where a goods goes when a newer one pushes it out.
ENUM(SetFull, noMove, useGroundLine, useOutEndPoint, toOtherBox, outEndPointOtherBox);

/// The depth of a goods in a vessel: from its height; that plus the first child's; the first child's; or its world y.
ENUM(InVesselZBaseType, baseThisZ, baseChild0Z, child0Z, posY);

/// How wide an outline is taken to be: at the height nearest the drop, or at its widest.
ENUM(InVesselXType, nearby, limitInVessel);

/// The settings of a vessel.
class MyTitle : public ITransform {
 public:
  COMPONENT(MyTitle, ITransform, Mytitle, maxCount, pointCount, putInEase, howDoWenSetFull, ObjInVessel, limitWidth,
            limitHeight, onlyInclude, zBaseType, getXType, canOverride, onChildAdded, onChildRemoved)

  static constexpr int kUnlimited = -1;

  _MyTitleEnum Mytitle = _MyTitleEnum::rock;
  int maxCount = kUnlimited;
  /// How many of the first children mark the surface: none for the origin, then a spot, a line, or an outline.
  int pointCount = 0;
  /// OutBounce is a fall, Unset no move at all, and anything else a short straight move.
  Ease putInEase = Ease::OutBounce;
  SetFull howDoWenSetFull = SetFull::toOtherBox;
  /// Keeps the whole width of a goods on the surface, and not only its middle.
  bool ObjInVessel = true;
  /// Refuses goods much wider, or taller, than the collider.
  bool limitWidth = false, limitHeight = false;
  /// Takes only what is let go inside the collider, not what falls from above.
  bool onlyInclude = false;
  InVesselZBaseType zBaseType = InVesselZBaseType::baseThisZ;
  InVesselXType getXType = InVesselXType::limitInVessel;
  /// When full, pushes out the oldest goods instead of refusing.
  bool canOverride = true;

  // The _B events come before the change.
  Event<Goods&> onChildAdded_B, onChildAdded;
  Event<Goods&> onChildRemoved_B, onChildRemoved;
  /// With the goods that was pushed out.
  Event<Goods&> onVesselFull;
};

}  // namespace tt
