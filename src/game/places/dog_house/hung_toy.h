#pragma once

#include "game/goods/toys.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A toy that has a rack of its own, and hangs there by one point: a grip, or a hole.
class HungToy : public Toys {
 public:
  COMPONENT(HungToy, Toys)

  using Base::HitVessel;
  /// Onto its rack if the point is over one, whatever lies under its foot.
  void HitVessel() override;

  Node& Point() const;
  /// The local position that puts its point on its parent's origin.
  Vec3 HangingSpot() const { return -Point().LocalPosition(); }
  /// Makes it a child of the hook, and slides its point there.
  void HangOn(Node& hook);

 private:
  virtual std::string_view PointName() const = 0;
  virtual bool IsItsRack(const Vessel& vessel) const = 0;
};

}  // namespace tt
