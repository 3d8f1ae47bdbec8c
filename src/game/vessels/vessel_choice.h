#pragma once

// Which vessel a drop means. Goods and HitSth call these; a goods with a choice of its own can build it from them.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tt {

class Goods;
class Vessel;

/// A vessel at or below a drop point.
struct VesselHit {
  bool HoldsThePoint() const { return distance < 0.01f; }

  Ref<Vessel> vessel;
  float distance = 0;
  /// Between the point and the ground line.
  bool isAboveGround = false;
};
using VesselHits = std::vector<VesselHit>;

/// The enabled vessels straight down from a point, nearest first, less the goods' own and those that it has been in
/// since it was lifted.
VesselHits VesselsUnder(Goods& goods, Vec2 origin);
/// Those of them that would take it.
VesselHits TakersUnder(Goods& goods, Vec2 origin);

/// Whether a goods let fall from there comes down on the ground line, with nothing on the way that would catch it or
/// stand it on itself. Where it has been since it was lifted counts too, as a drop forgets it.
bool FallsToGround(Goods& goods, Vec2 origin);
/// What stops such a fall, by the choice that the goods' own drop makes (which in a furnished room sees a chair that
/// the ordinary choice lets a fall pass); null when it comes down on the ground or a floor.
Ref<Vessel> CatchOnTheWayDown(Goods& goods, Vec2 origin);
/// The hit that stops such a fall first in an ordinary place, or null.
const VesselHit* FirstCatch(const VesselHits& hits);

/// Among those that hold the point: the latest kind, unless another lies within that one. Empty when there are none.
Ref<Vessel> ChooseInside(const VesselHits& hits);
/// The choice in an ordinary place: ChooseInside, or else the first that a fall to the ground would meet.
Ref<Vessel> ChooseVessel(const VesselHits& hits);
/// The choice in a furnished room, where the floor has several levels.
Ref<Vessel> ChooseInFurnishedRoom(Goods& goods, Vec2 origin);
/// The choice for a toy that is placed while decorating; its `hitTitles` rank the kinds, the last being the strongest.
Ref<Vessel> ChooseByPriority(Goods& goods, Vec2 origin);

/// Whether something of that size in the world passes the vessel's `limitWidth` and `limitHeight`.
bool FitsIn(const Vessel& vessel, Vec2 size);

}  // namespace tt
