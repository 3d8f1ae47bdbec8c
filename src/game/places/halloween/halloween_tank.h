#pragma once

// The haunted street's picnic table: a vessel on which whatever is put down stays exactly where it was let go.

#include "game/vessels/vessel.h"

namespace tt {

/// Takes what the plain vessel rule takes, and leaves it where it was dropped: no landing, no sorting.
class HallowenFishV : public Vessel {
 public:
  COMPONENT(HallowenFishV, Vessel)

  bool CanInVessel(Goods& goods) override { return Vessel::CanInVessel(goods); }
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override {}
};

/// A marker of the street's fish, with no behaviour of its own.
class HallowenFish : public Component {
 public:
  COMPONENT(HallowenFish, Component)
};

}  // namespace tt
