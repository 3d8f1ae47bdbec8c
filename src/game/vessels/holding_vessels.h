#pragma once

// Vessels that are choosy about what they take, or about where it lies.

#include "game/vessels/vessel.h"

namespace tt {

class Bowl;

/// The top of a plate: room for a food, a cup, another plate or a cover.
class DishVessel : public Vessel {
 public:
  COMPONENT(DishVessel, Vessel)

  DishVessel();
  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;

  /// The children of these names.
  Ref<Node> dishPoint, dishCorverPoint;
};

/// The inside of a bowl, in which other bowls stack while it is empty.
class BowlVessel : public Vessel {
 public:
  COMPONENT(BowlVessel, Vessel)

  void InitAll() override;
  bool CanInVessel(Goods& goods) override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

  Ref<Node> fitPoint;
  Ref<Bowl> parBowl;
};

/// A cubbyhole, which takes only what is little bigger than itself.
class LittleShelfVessel : public Vessel {
 public:
  COMPONENT(LittleShelfVessel, Vessel, addRange)

  LittleShelfVessel();
  bool CanInVessel(Goods& goods) override;

  /// By how much a goods may be wider, and taller.
  Vec2 addRange{0.5f};
};

/// A goods that hangs by a point of its own, such as the hole in a pan's handle.
class ICustomOrigin {
 public:
  virtual ~ICustomOrigin() = default;
  virtual Node& OriginPoint() = 0;
  virtual _MyTitleEnum specialVesselType() const = 0;
};

/// A rail or a hook for such goods.
class CustomPointSpecialVessel : public Vessel {
 public:
  COMPONENT(CustomPointSpecialVessel, Vessel)

  CustomPointSpecialVessel();
  using Base::CanInVessel;
  bool CanInVessel(ICustomOrigin& customOrigin);
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

}  // namespace tt
