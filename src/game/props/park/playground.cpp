#include "game/props/park/playground.h"

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/character_request.h"
#include "game/characters/humanoid.h"
#include "game/characters/orc.h"
#include "game/core/events/event_manager.h"
#include "game/services/analytics.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(QiuQianVessel);
DEFINE_TYPE(DiaoChuangVessel);
DEFINE_TYPE(FountainSpotVessel);
DEFINE_TYPE(MusicDeviceVesel);
DEFINE_TYPE(MaskVessel);
DEFINE_TYPE(SelectMapFruitVessel);
DEFINE_TYPE(FirebaseCharaAnalytics);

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

// The music box

void MusicDeviceVesel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods&) { CheckState(); });
  onChildRemoved.Add(this, [this](Goods&) { CheckState(); });
  onChildAddedFin.Add(this, &MusicDeviceVesel::OnPlaced);
}

void MusicDeviceVesel::Init_DoneData() {
  Base::Init_DoneData();
  CheckState();
}

void MusicDeviceVesel::CheckState() {
  if (particles) particles->SetActive(!childGoodss.empty());
}

// Leaving does not unlock her: landing anywhere else does that.
void MusicDeviceVesel::OnPlaced(Goods& goods) {
  const Ref<Orc> orc = goods.node().Get<Orc>();
  if (!orc) return;
  orc->requestData().SetLocked(true);
  orc->PlayAnim(animName.empty() ? kDefaultAnim : std::string_view(animName), true);
}

// The window

namespace {

void MaskPictures(Node& object, MaskInteraction mask) {
  for (const Ref<Renderer>& picture : object.GetAllBelow<Renderer>(Search::All)) picture->maskInteraction = mask;
}

/// The vessels that a goods carries: a character's hands, mouth and head, a tray's top.
std::vector<Ref<Vessel>> VesselsOf(Goods& goods) {
  std::vector<Ref<Vessel>> vessels = goods.node().GetAllBelow<Vessel>();
  std::erase_if(vessels, [&goods](const Ref<Vessel>& vessel) { return &vessel->node() == &goods.node(); });
  return vessels;
}

}  // namespace

void MaskVessel::Start() {
  if (vessel) {
    vessel->onChildAdded.Add(this, &MaskVessel::ChildAdd);
    vessel->onChildRemoved.Add(this, &MaskVessel::ChildRemove);
  }
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &MaskVessel::CheckCharaMask);
}

void MaskVessel::OnDestroy() {
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  if (vessel) {
    vessel->onChildAdded.RemoveAll(this);
    vessel->onChildRemoved.RemoveAll(this);
  }
}

void MaskVessel::SetUseMask(Node& object) { MaskPictures(object, MaskInteraction::VisibleInsideMask); }

void MaskVessel::SetUnuseMask(Node& object) { MaskPictures(object, MaskInteraction::None); }

// Whoever the place was built with is masked as one put there now: a townsperson or a baby as well as her own
// characters, each whole over the cabin otherwise, and what each of them takes into her hands afterwards too.
void MaskVessel::CheckCharaMask() {
  EventManager::UnRegister(EventID::CreatRoomEntity_Done, this);
  if (!vessel) return;
  for (const Ref<Goods>& goods : vessel->GoodsInside()) {
    if (goods) ChildAdd(*goods);
  }
}

// What she holds is masked while she holds it, and whole again once it is taken from her hand.
void MaskVessel::ChildAdd(Goods& goods) {
  SetUseMask(goods.node());
  for (const Ref<Vessel>& inner : VesselsOf(goods)) {
    inner->onChildAdded.Add(this, &MaskVessel::ChildAdd);
    inner->onChildRemoved.Add(this, &MaskVessel::ChildRemove);
  }
}

void MaskVessel::ChildRemove(Goods& goods) {
  SetUnuseMask(goods.node());
  for (const Ref<Vessel>& inner : VesselsOf(goods)) {
    inner->onChildAdded.RemoveAll(this);
    inner->onChildRemoved.RemoveAll(this);
  }
}

// The counting hooks

void SelectMapFruitVessel::InitAll() {
  Base::InitAll();
  onChildRemoved.Add(this, [](Goods&) { MyFlurry::LogEvent("地图摘水果的次数"); });
}

void FirebaseCharaAnalytics::Start() {
  if (!vessel) return;
  vessel->onChildAdded.Add(this, [this](Goods& goods) {
    if (!evtName.empty() && goods.node().Get<Orc>()) MyFlurry::LogEvent(evtName);
  });
}

}  // namespace tt
