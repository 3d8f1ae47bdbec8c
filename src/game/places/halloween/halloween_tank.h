#pragma once

// The haunted street's fish tank, in which its fish swim between the tank's corners, and its picnic table, on which
// whatever is put down stays exactly where it was let go.

#include "game/props/seabed_water.h"
#include "game/vessels/vessel.h"

namespace tt {

/// The tank: floating water in which a goods glides to its rest and then, if it is a fish, swims, and otherwise stays
/// still. Its second child is the lower-right corner of where fish swim, its fourth the upper-left. A fish restored
/// in it when the street is built again swims again.
class Tev_FloatVessel : public HD_FloatVessel {
 public:
  COMPONENT(Tev_FloatVessel, HD_FloatVessel)

  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  bool InitInVessel(Goods& goods) override;
  using HD_FloatVessel::InitInVessel;

  static constexpr int kLowerRight = 1, kUpperLeft = 3;
  /// The tank's swimming area, in the world: its upper-left and lower-right corners.
  bool Corners(Vec3& upperLeft, Vec3& lowerRight) const;
};

/// A street fish: in the tank it swims only between the tank's corners; anywhere else it keeps to where it is.
class TevHDFish : public HD_Fish {
 public:
  COMPONENT(TevHDFish, HD_Fish)
  Vec3 GetNextPoint_Local() override;
};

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
