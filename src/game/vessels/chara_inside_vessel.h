#pragma once

#include "game/vessels/chara_slots.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A vessel in a character's body: a hand, the head, the mouth. A released goods is offered to these first.
class CharaInsideVessel : public Vessel {
 public:
  COMPONENT(CharaInsideVessel, Vessel, hitPoint)

  void InitAll() override;
  /// Each kind of slot has its own test.
  bool CanInVessel(Goods&) override { return false; }
  /// The slot gives the pose, when the goods is put back into it.
  void SettleAsAuthored(Goods&) override {}

  /// The point that a goods must touch: `hitPoint`, or else the slot itself.
  virtual Node& HitPointTf() { return hitPoint ? *hitPoint : node(); }
  /// The nearest owner above it.
  Ref<ICharaInsideVesselPar> insideVesselPar();
  /// Active, enabled and not switched off.
  bool IsUsable() const { return IsActive() && canUseVessel; }

 protected:
  Ref<Node> hitPoint;

 private:
  Ref<ICharaInsideVesselPar> owner;
};

}  // namespace tt
