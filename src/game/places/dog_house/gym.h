#pragma once

#include "game/places/dog_house/hung_toy.h"

namespace tt {

/// A place on the rack for a dumbbell, whose grip comes to rest on the origin.
class DumbbellVessel : public Vessel {
 public:
  COMPONENT(DumbbellVessel, Vessel)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  void SettleAsAuthored(Goods& goods) override;
};

/// A dumbbell. One of the player's characters who is handed one or two starts lifting.
class DumbbellToy : public HungToy {
 public:
  COMPONENT(DumbbellToy, HungToy)
  void InitAll() override;

 private:
  std::string_view PointName() const override { return "dumbbellPoint"; }
  bool IsItsRack(const Vessel& vessel) const override { return vessel.node().Get<DumbbellVessel>().get() == &vessel; }
  void DecPlayDumbbell(Vessel& vessel);
};

/// A mat on which the player's characters lie down and do yoga. Their feet go to its first child if they face right,
/// and otherwise to its second.
class YogaMatVessel : public Vessel {
 public:
  COMPONENT(YogaMatVessel, Vessel)
  void InitAll() override;

 private:
  void StartYoga(Goods& goods);
};

}  // namespace tt
