#pragma once

#include "game/goods/worn_item.h"
#include "game/vessels/chara_inside_vessel.h"

namespace tt {

/// What the head and the body share: a necklace, a bag or a limb stays in the slot unseen while the owner's skeleton
/// shows it, and the owner is undressed when it leaves.
class DressingVessel : public CharaInsideVessel {
 public:
  COMPONENT(DressingVessel, CharaInsideVessel)

  DressingVessel();
  void InitAll() override;
  /// Things of different kinds are worn together, and one of the same kind is pushed off.
  bool IsFull() override { return false; }

 protected:
  /// How far from the character a pushed-off thing falls.
  static constexpr float kPushOffDistance = 1.5f;

  static bool IsWornAs(Goods& goods, WornAs kind);
  /// Lists and parents it, pushing nothing off.
  void Admit(Goods& goods);
  /// Takes out every other goods that is worn as that kind.
  std::vector<Ref<Goods>> TakeOffOthers(Goods& goods, WornAs kind);
  /// Hides it, and moves the middle of its touch area to the spot.
  void Conceal(Goods& goods, Vec3 spot, float degrees = 0);
  void DressNextFrame(Goods& goods);
  void Announce(int triggerCountModified);

 private:
  void Undress(Goods& goods);
};

}  // namespace tt
