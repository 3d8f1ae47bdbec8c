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
  /// The owner as another class or interface; empty when it is not one.
  template <class T>
  Ref<T> OwnerAs() {
    return insideVesselPar().template As<T>();
  }

 protected:
  /// Whether the goods's collider covers the hit point.
  bool IsTouchedBy(Goods& goods);
  /// Whether the goods's collider covers that point, or has its middle nearer to it than `reach`.
  static bool IsWithin(Goods& goods, Vec2 point, float reach);
  /// For a goods that arrives straight from another vessel.
  static void TakeFromItsVessel(Goods& goods);
  /// Drops what a newer thing has pushed off, that far towards the middle of the place.
  void DropAside(Goods& goods, float distance, float height = 0);
  /// Keeps a leaving goods from landing in the owner's own seat, and so unseating the owner.
  void SpareOwnersSeat(Goods& goods);
  /// Drops a goods from that far off the owner's feet.
  void DropBesideOwner(Goods& goods, Vec2 offset);
  /// A short move within the slot, with `onChildAddedFin` at its end.
  void SlideTo(Goods& goods, Vec3 spot);
  static void TurnTo(Goods& goods, float degrees);

  Ref<Node> hitPoint;

 private:
  Ref<ICharaInsideVesselPar> owner;
};

}  // namespace tt
