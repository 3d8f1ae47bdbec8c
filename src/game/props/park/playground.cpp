#include "game/props/park/playground.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/character_request.h"
#include "game/characters/humanoid.h"
#include "game/characters/orc.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(QiuQianVessel);
DEFINE_TYPE(DiaoChuangVessel);
DEFINE_TYPE(FountainSpotVessel);

namespace {

constexpr std::string_view kActive = "dian", kIdle = "moren", kPoint = "charaPoint";

void LoopUnlessPlaying(Skeleton* anim, std::string_view name) {
  if (anim && anim->CurrentName() != name) anim->Loop(name);
}

/// Only a player's character has needs to lock; a townsperson or a toy has none.
void LockRequests(Goods& goods, bool isLocked) {
  if (const Ref<Orc> orc = goods.node().Get<Orc>()) orc->requestData().SetLocked(isLocked);
}

}  // namespace

// The swing

void QiuQianVessel::InitAll() {
  Base::InitAll();
  anim = node().GetAbove<Skeleton>();
  onChildAdded.Add(this, [this](Goods&) { Swing(true); });
  onChildRemoved.Add(this, [this](Goods&) { Swing(false); });
}

bool QiuQianVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Swing(true);
  return true;
}

void QiuQianVessel::InVessel(Goods& goods, Vec3 dropPos) {
  Base::InVessel(goods, dropPos);
  Swing(true);
}

void QiuQianVessel::OutVessel(Goods& goods) {
  Base::OutVessel(goods);
  Swing(false);
}

void QiuQianVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  Swing(true);
}

// Looping a second time would restart the swing from its rest, so a swing that is moving keeps moving.
void QiuQianVessel::Swing(bool isSwinging) { LoopUnlessPlaying(anim.get(), isSwinging ? kActive : kIdle); }

// The hammock

void DiaoChuangVessel::InitAll() {
  Base::InitAll();
  anim = node().GetAbove<Skeleton>();
  onChildAdded.Add(this, &DiaoChuangVessel::OnChildAdded);
  // Landing unlocks a character's requests, so they are locked again once she has come to rest.
  onChildAddedFin.Add(this, [](Goods& goods) { LockRequests(goods, true); });
  onChildRemoved.Add(this, &DiaoChuangVessel::OnChildRemoved);
}

void DiaoChuangVessel::OnChildAdded(Goods& goods) {
  LockRequests(goods, true);
  LoopUnlessPlaying(anim.get(), kActive);
}

void DiaoChuangVessel::OnChildRemoved(Goods& goods) {
  LockRequests(goods, false);
  if (childGoodss.empty() && anim) anim->Loop(kIdle);
}

void DiaoChuangVessel::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  const Ref<Node> point = node().Find(kPoint);
  if (!point || !dynamic_cast<ISitChair*>(&goods)) {
    HitSth::DropAnim_Nomal(goods, HitSth::SortingGoods(this, {}, goods), this);
    return;
  }
  for (const Ref<Goods>& other : GoodsInside()) {
    if (other && other.get() != &goods && other->node().IsInside(*point)) {
      OutVessel(*other);
      OutGoodsMove(*other);
    }
  }
  goods.node().SetParent(point);
  goods.rotateTween.Kill();
  goods.SetLocalAngle(kLyingAngles);
  const Ease ownEase = std::exchange(putInEase, Ease::OutQuad);
  HitSth::DropAnim_Nomal(goods, HitSth::SortingGoods(this, {}, goods), this);
  putInEase = ownEase;
  (void)dropPos;
}

bool DiaoChuangVessel::InitInVessel(Goods& goods) {
  goods.SetLocalAngle(kLyingAngles);
  LockRequests(goods, true);
  return Base::InitInVessel(goods);
}

// The first sleeper keeps the quarter turn that InitInVessel restored: setting it back to none here would stand her
// upright in the hammock after every reload.
void DiaoChuangVessel::Init_DoneData() {
  Base::Init_DoneData();
  if (!childGoodss.empty() && anim) anim->Loop(kActive);
}

// The splash board

void FountainSpotVessel::InitAll() {
  Base::InitAll();
  anim = node().GetAbove<Skeleton>();
  onChildAdded.Add(this, [this](Goods&) {
    MyFlurry::LogEvent("地图放呲水板的次数");
    CheckState(false);
  });
  onChildRemoved.Add(this, [this](Goods&) { CheckState(false); });
}

void FountainSpotVessel::Init_DoneData() {
  Base::Init_DoneData();
  CheckState(true);
}

void FountainSpotVessel::CheckState(bool isInit) {
  if (!anim) return;
  if (childGoodss.empty()) {
    if (isInit) {
      anim->Loop(state_idle);
      return;
    }
    anim->Play(state_down);
    anim->Queue(state_idle, true);
    return;
  }
  if (isInit) {
    anim->Loop(state_normal);
    return;
  }
  // A second goods on a board that spouts already changes nothing.
  const std::string_view playing = anim->CurrentName();
  if (playing == state_up || playing == state_normal) return;
  anim->Play(state_up);
  anim->Queue(state_normal, true);
}

}  // namespace tt
