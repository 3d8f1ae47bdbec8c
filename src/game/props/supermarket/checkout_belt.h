#pragma once

#include <vector>

#include "game/props/supermarket/market_props.h"

namespace tt {

/// The checkout's conveyor belt. A good put on it bounces onto the belt, rides along `posArr` from left to right at a
/// steady speed and lands on a random spot between `endPos1` and `endPos2`, in `targetVessel`. It cannot be picked up
/// while it rides; leaving the place meanwhile leaves it free to be picked up on the next visit.
class ChuanSongDaiVessel : public LockFoodVessel {
 public:
  COMPONENT(ChuanSongDaiVessel, LockFoodVessel, posArr, targetVessel, endPos1, endPos2, speedNum)

  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// The belt's waypoints, children of the belt, from its start to its end with rising x.
  std::vector<Ref<Node>> posArr;
  Ref<Vessel> targetVessel;
  /// Two opposite corners of where a ride ends.
  Ref<Node> endPos1, endPos2;
  /// Seconds of travel per unit of the belt.
  float speedNum = 0.5f;

 private:
  Vec3 LandingSpot() const;
  /// Dropped beyond the belt's end: it hops onto the line to its landing spot and slides there.
  void SlideOffTheEnd(Goods& goods, Vec3 landing);
  /// Dropped on the belt: it rides every later waypoint, then to its landing spot.
  void RideAlong(Goods& goods, Vec3 landing);
  void Arrive(Ref<Goods> goods);
};

}  // namespace tt
