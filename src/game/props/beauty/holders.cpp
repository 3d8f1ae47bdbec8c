/*
 * Decides what the shops' holders take, where things stand in them and which look they show. A
 * holder tests goods by a component on their node or by their make-up kind, then leaves the rest
 * to its base class. PointHolder gives the lipstick, pencil, swab and ring holders their standing
 * places. The paint stand and the brush holder also switch the look of what enters them; on
 * leaving, the stand's removal event restores the pot, while the brush lays itself down through
 * its own `onOutVessel`.
 */
#include "game/props/beauty/holders.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/collider.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/beauty/face_items.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(TevMianqian);
DEFINE_TYPE(TevMianqianCover);
DEFINE_TYPE(TevJiezhi);
DEFINE_TYPE(PointHolder);
DEFINE_TYPE(TevKouHongVessel);
DEFINE_TYPE(TevMeibiVessel);
DEFINE_TYPE(TevMianqianVessel);
DEFINE_TYPE(TevCoverVessel);
DEFINE_TYPE(TevJiezhiVessel);
DEFINE_TYPE(TevZhuangrongVessel);
DEFINE_TYPE(TevShuazi);
DEFINE_TYPE(TevShuaziVessel);

namespace {

// `Marker` can be an empty mark such as TevMianqian or a working class such as TevFacePaint; only
// its presence on the node counts.
template <class Marker>
bool Carries(const Goods& goods) {
  return bool(goods.node().Get<Marker>());
}

/// Make-up of that kind, of the class `Tool` or one derived from it.
template <class Tool>
bool IsMakeup(const Goods& goods, InterType kind) {
  const Ref<Tool> tool = goods.node().Get<Tool>();
  return tool && tool->interType == kind;
}

}  // namespace

// The holders of one kind

Vec3 PointHolder::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  // Points and held goods are compared in the holder's own space, so the drop is brought into it
  // first.
  const Vec3 drop = node().ToLocal(dropPos);
  std::optional<Vec3> nearest;
  // Only the first `pointCount` children are standing places; later children can serve other ends.
  for (int i = 0; i < pointCount && i < node().ChildCount(); ++i) {
    const Vec3 point = node().Child(i).LocalPosition();
    if (IsTaken(point, goods)) continue;
    // Only x decides, and a tie keeps the earlier child. With points at 0, 0.25 and 0.5 and a drop
    // at 0.3, 0.25 wins; if that is taken, 0.5 (0.2 away) beats 0 (0.3 away).
    if (!nearest || std::abs(point.x - drop.x) < std::abs(nearest->x - drop.x)) nearest = point;
  }
  return nearest ? *nearest : Base::GetEndPosInVessel(goods, dropPos);
}

// The newcomer is skipped because it may already be among `childGoodss`, where it would block the
// very point it stands on.
bool PointHolder::IsTaken(Vec3 point, const Goods& newcomer) const {
  constexpr float kSameSpot = 0.05f;
  return std::ranges::any_of(childGoodss, [&](const Ref<Goods>& held) {
    return held && held.get() != &newcomer && std::abs(held->localPos().x - point.x) < kSameSpot;
  });
}

bool TevKouHongVessel::CanInVessel(Goods& goods) {
  return IsMakeup<Ho_Makeup>(goods, InterType::makeup_lips) && Base::CanInVessel(goods);
}

// The theatre's make-up pots and the mansion's pencils are brow pencils when they draw brows; so is the shops' own
// pencil, which is make-up of the shared kind, and which the holder would otherwise turn away.
bool TevMeibiVessel::CanInVessel(Goods& goods) {
  return IsMakeup<Ho_Makeup>(goods, InterType::makeup_eyebrow) && Base::CanInVessel(goods);
}

bool TevMianqianVessel::CanInVessel(Goods& goods) { return Carries<TevMianqian>(goods) && Base::CanInVessel(goods); }

bool TevCoverVessel::IsItsLid(Goods& goods) const { return Carries<TevMianqianCover>(goods); }

bool TevJiezhiVessel::CanInVessel(Goods& goods) { return Carries<TevJiezhi>(goods) && Base::CanInVessel(goods); }

// The face-paint stand

void TevZhuangrongVessel::InitAll() {
  Base::InitAll();
  onChildRemoved.Add(this, [](Goods& goods) {
    if (const Ref<TevFacePaint> paint = goods.node().Get<TevFacePaint>()) paint->SetState(true);
  });
}

void TevZhuangrongVessel::OnCollect() {
  Base::OnCollect();
  // Pairs with the Add in InitAll, so that a further InitAll does not leave two handlers.
  onChildRemoved.RemoveAll(this);
}

bool TevZhuangrongVessel::CanInVessel(Goods& goods) { return Carries<TevFacePaint>(goods) && Base::CanInVessel(goods); }

bool TevZhuangrongVessel::InitInVessel(Goods& goods) {
  // Goods that the base refuses keep their pot look.
  if (!Base::InitInVessel(goods)) return false;
  if (const Ref<TevFacePaint> paint = goods.node().Get<TevFacePaint>()) paint->SetState(false);
  return true;
}

void TevZhuangrongVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  // Comes after the base's placing, so that Snap has the last word on position and scale.
  Snap(goods);
  ShowOff(goods);
}

// Ends in the same look as a drop, but without the effect.
void TevZhuangrongVessel::SettleAsAuthored(Goods& goods) {
  Base::SettleAsAuthored(goods);
  Snap(goods);
  if (const Ref<TevFacePaint> paint = goods.node().Get<TevFacePaint>()) paint->SetState(false);
}

void TevZhuangrongVessel::Snap(Goods& goods) {
  // A tween left running would carry the paint off the point again.
  goods.KillTweens();
  goods.SetPos(node().Child(0).Position());
  goods.SetLocalScale(Vec3(1));
}

void TevZhuangrongVessel::ShowOff(Goods& goods) {
  const Ref<TevFacePaint> paint = goods.node().Get<TevFacePaint>();
  if (!paint) return;
  SpawnManager::CreatEffect(EffectBaseIdType::changeClothes, MyGlobal::activeRoom_Tf(), node().Position());
  paint->SetState(false);
}

// The brush

void TevShuazi::InitAll() {
  Base::InitAll();
  onOutVessel.Add(this, &TevShuazi::LieDown);
  // A brush starts lying down; the holder's InitInVessel and HowDoInVessel stand it up.
  if (up && left) ChangeLeft();
}

void TevShuazi::OnCollect() {
  Base::OnCollect();
  onOutVessel.RemoveAll(this);
}

void TevShuazi::TouchDown() {
  Base::TouchDown();
  ChangeUp();
}

void TevShuazi::TouchUp() {
  Base::TouchUp();
  // Read once the base has handled the release. In a hand, or after the holder has set `dontleft`,
  // the brush stays up; otherwise it lies down. The flag serves one release and is then cleared,
  // so the next one is judged afresh.
  if (parentVessel && parentVessel->node().Get<CharaHandVessel>()) dontleft = true;
  if (!dontleft) return ChangeLeft();
  dontleft = false;
}

bool TevShuazi::IsUp() const { return up && up->ActiveSelf(); }

void TevShuazi::ChangeUp() {
  if (up && left) Show(*up, *left);
}

void TevShuazi::ChangeLeft() {
  if (up && left) Show(*left, *up);
}

// The brush's own collider takes the shape of the look that shows, so that it is picked up where it is seen.
void TevShuazi::Show(Node& shown, Node& hidden) {
  shown.SetActive(true);
  hidden.SetActive(false);
  const Ref<BoxCollider> own = node().Get<BoxCollider>(), look = shown.Get<BoxCollider>();
  if (!own || !look) return;
  // The look's offset is relative to its child node, so the child's position is added: offset (0,
  // 0.5) on a child at (1, 0) becomes (1, 0.5) on the brush.
  own->offset = look->offset + Vec2(shown.LocalPosition());
  own->size = look->size;
}

// The brush holder

bool TevShuaziVessel::CanInVessel(Goods& goods) { return Carries<TevShuazi>(goods) && Base::CanInVessel(goods); }

bool TevShuaziVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  if (const Ref<TevShuazi> brush = goods.node().Get<TevShuazi>()) brush->ChangeUp();
  return true;
}

void TevShuaziVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  if (const Ref<TevShuazi> brush = goods.node().Get<TevShuazi>()) {
    // Keeps TouchUp from laying the brush down again after this drop.
    brush->dontleft = true;
    brush->ChangeUp();
  }
}

}  // namespace tt
