/*
 * Links slots in a body to the character or mannequin that owns them, and gives the slots their
 * common tests and movements. The owner sorts the slots below it by kind, and each slot finds its
 * owner by searching upwards and then remembers it. Things that leave are dropped beside the owner
 * or towards the middle.
 */
#include "game/vessels/chara_inside_vessel.h"

#include "engine/physics/collider.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(CharaInsideVessel);

void ICharaInsideVesselPar::ListSlots() {
  // Clearing first lets the list be built again without doubled slots.
  childCharaVesselDic.clear();
  for (const Ref<CharaInsideVessel>& slot : OwnerNode().GetAllBelow<CharaInsideVessel>(Search::All)) {
    // Whoever is being carried has slots of their own.
    if (slot->insideVesselPar().get() == this) childCharaVesselDic[slot->Mytitle].push_back(slot);
  }
}

const CharaSlots& ICharaInsideVesselPar::SlotsOf(_MyTitleEnum kind) const {
  // A shared empty list allows a reference to be returned for a kind the owner lacks.
  static const CharaSlots kNone;
  const auto found = childCharaVesselDic.find(kind);
  return found != childCharaVesselDic.end() ? found->second : kNone;
}

Node& ICharaInsideVesselPar::OwnerNode() { return dynamic_cast<Component&>(*this).node(); }

void CharaInsideVessel::InitAll() {
  Base::InitAll();
  insideVesselPar();
}

Ref<ICharaInsideVesselPar> CharaInsideVessel::insideVesselPar() {
  // Once found, the owner is kept, even if the slot is later moved below another.
  if (!owner) owner = node().GetAbove<ICharaInsideVesselPar>();
  return owner;
}

bool CharaInsideVessel::IsTouchedBy(Goods& goods) { return IsWithin(goods, HitPointTf().Position(), 0); }

bool CharaInsideVessel::IsWithin(Goods& goods, Vec2 point, float reach) {
  const Rect bounds = goods.this_Coll2D()->Bounds();
  // With a reach of 0 the distance test can never pass, so only covering the point counts.
  return bounds.Contains(point) || glm::distance(bounds.Center(), point) < reach;
}

void CharaInsideVessel::TakeFromItsVessel(Goods& goods) {
  if (!goods.parentVessel) return;
  Log::Debug("{}有父容器{}，拿出来", goods.Describe(), goods.parentVessel->Describe());
  goods.OutVessel(false);
}

void CharaInsideVessel::DropAside(Goods& goods, float distance, float height) {
  const float x = goods.pos().x;
  // At distance 1.5, x = 3 lands at 1.5 and x = -3 at -1.5; x = 1 crosses over to -0.5.
  HitSth::LastTfReInVessel(goods, {x > 0 ? x - distance : x + distance, node().Parent()->Position().y + height});
  onVesselFull(goods);
}

void CharaInsideVessel::SpareOwnersSeat(Goods& goods) {
  const Ref<Vessel> seat = node().Parent()->GetAbove<Vessel>();
  // Only a full seat is listed; an empty one may still take the goods.
  if (seat && seat->IsFull()) goods.wasInVessels.push_back(seat);
}

void CharaInsideVessel::DropBesideOwner(Goods& goods, Vec2 offset) {
  SpareOwnersSeat(goods);
  goods.HitVessel(Vec2(insideVesselPar()->OwnerNode().Position()) + offset);
}

void CharaInsideVessel::SlideTo(Goods& goods, Vec3 spot) {
  goods.KillMoveTweens();
  goods.move_Tween = Tweens::LocalMove(goods.node(), spot, kSettleSeconds).OnComplete(this, [this, goods = Ref(goods)] {
    onChildAddedFin(*goods);
  });
}

void CharaInsideVessel::TurnTo(Goods& goods, float degrees) {
  goods.rotateTween = Tweens::LocalRotate(goods.node(), {0, 0, degrees}, kSettleSeconds);
}

}  // namespace tt
