#pragma once

#include <vector>

#include "game/places/dog_house/hung_toy.h"

namespace tt {

/// A board with nails. Each holds one toy, and a second hung on it knocks the first off.
class PegboardVessel : public Vessel {
 public:
  COMPONENT(PegboardVessel, Vessel, nailTfs)

  bool CanInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  Node& NearestNail(const HungToy& toy) const;

  std::vector<Ref<Node>> nailTfs;
};

/// A toy with a hole, by which it hangs on the pegboard.
class PegboardToy : public HungToy {
 public:
  COMPONENT(PegboardToy, HungToy)

 private:
  std::string_view PointName() const override { return "pegboardPoint"; }
  bool IsItsRack(const Vessel& vessel) const override { return vessel.node().Get<PegboardVessel>().get() == &vessel; }
};

/// A ledge for toys, with a hook below it for earphones. Either half can be left out.
class Pegboard2Vessel : public Vessel {
 public:
  COMPONENT(Pegboard2Vessel, Vessel, canHoldNormalToy, canHoldEarPhone)

  bool CanInVessel(Goods& goods) override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

 private:
  bool canHoldNormalToy = true, canHoldEarPhone = true;
};

/// A game controller.
class GameControllerToy : public Toys {
 public:
  COMPONENT(GameControllerToy, Toys)
};

/// A stand that takes nothing but a game controller.
class GameControllerVessel : public Vessel {
 public:
  COMPONENT(GameControllerVessel, Vessel)
  bool CanInVessel(Goods& goods) override { return goods.node().Get<GameControllerToy>() && Base::CanInVessel(goods); }
};

}  // namespace tt
