#pragma once

#include "game/vessels/dressing_vessel.h"

namespace tt {

/// A character's body, which takes any IWearable but an earring.
class CharaBodyVessel : public DressingVessel {
 public:
  COMPONENT(CharaBodyVessel, DressingVessel, takesGarments)

  CharaBodyVessel();
  bool CanInVessel(Goods& goods) override;
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  Node& HitPointTf() override;

  /// Clothes and shoes are used up as they are put on, so an owner who cannot wear them must not take them.
  bool takesGarments = true;

 private:
  void Unpack(Goods& goods);
  /// Whether one of the owner's hands would take it, had the body not.
  bool AHandWouldHold(Goods& goods);
};

/// A character's back, for one pair of wings. Their child "Point" is put on it.
class CharaWingVessel : public CharaInsideVessel {
 public:
  COMPONENT(CharaWingVessel, CharaInsideVessel)

  CharaWingVessel();
  bool CanInVessel(Goods& goods) override { return IsUsable() && IsTouchedBy(goods); }
  using Base::InVessel;
  void InVessel(Goods& goods, Vec3 dropPos) override;
};

/// Where a pet fairy rides along with a character. It is found like any vessel, by its collider.
class CharaPetFairyVessel : public CharaInsideVessel {
 public:
  COMPONENT(CharaPetFairyVessel, CharaInsideVessel)

  /// The owner's perch, made on the first call.
  static CharaPetFairyVessel& AddFairyVessel(Goods& owner);

  CharaPetFairyVessel();
  bool CanInVessel(Goods& goods) override { return Vessel::CanInVessel(goods); }
  /// A fairy hovers where it was let go.
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
};

}  // namespace tt
