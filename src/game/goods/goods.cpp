#include "game/goods/goods.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/ground_line.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/touch_frame.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/vessel.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(GoodsSaveData);
DEFINE_TYPE(Goods);

// Here rather than in the header, which most files include, so that a new sound does not rebuild them.
Goods::Goods() : landingSound(SoundType::thud) {}

namespace {

// A finger that has gone further than either of these is dragging.
constexpr float kLiftDistance = 0.1f;
constexpr float kLiftPixels = 10;
/// A small finger must be able to find it.
constexpr float kSmallestTouchArea = 0.5f;

}  // namespace

// Life

void Goods::OnLoaded() {
  if (!this_Coll2D()) Log::Error("{}  还没挂Coll2D脚本，快加上去", node().Name());
  if (const auto box = this_Coll2D().As<BoxCollider>()) box->size = glm::max(box->size, kSmallestTouchArea);
}

void Goods::InitAll() {
  RestHere();
  sortPoint = node().Find("sortPoint");
  onInTrash.Add(this, &Goods::InTrash);
  onTouchDown.Add(this, &Goods::ATouchDown);
  onTouchUp.Add(this, &Goods::ATouchUp);
  if (defScale == Vec3(0)) defScale = localScale();
  if (size == Vec2(0) && this_Coll2D()) size = this_Coll2D()->Bounds().Size();
  if (childVessel.empty()) childVessel = node().GetAllBelow<Vessel>();
  if (IsCharacter()) MyGlobal::Instance().allChara.emplace_back(this);
}

void Goods::Start() {
  onTouchDown.Add(this, &Goods::TouchDownPlaySound);
  onTouchDrag.Add(this, &Goods::AOnTouchDrag);
  onTouchDragMoving.Add(this, &Goods::AOnTouchDragMoving);
}

void Goods::InitCycle() {
  EventManager::Register(EventID::SaveRoomData_Before, this, &Goods::SaveRoomData_Before);
  canEdgeMoveCam = true;
}

void Goods::InitInVessel() {
  if (parentVessel) {
    if (std::ranges::count(parentVessel->childGoodss, Ref(this)) > 0) {
      return Log::Error("已经在容器里边了,不再执行初始进容器");
    }
    Log::Error("初始不应有父容器");
  }
  const Ref<Node> parent = node().Parent();
  const Ref<Vessel> vessel = parent ? parent->GetAbove<Vessel>() : nullptr;
  // A bin disposes of it, whatever it answers.
  if (vessel && !vessel->InitInVessel(*this) && node().Parent() == parent) HitVessel();
}

void Goods::Init_DoneData() { InitGrabOffset(); }

void Goods::InitGrabOffset() {
  if (!this_Coll2D()) return;
  // A small thing rides up and to the left of the finger; a large one hangs from it, held near its upper right.
  constexpr float kSmall = 0.6f;
  const Vec2 half = this_Coll2D()->Bounds().Extents();
  offset = {half.x < kSmall ? -kSmall : -0.67f * half.x, half.y < kSmall ? kSmall : -0.5f * half.y};
}

void Goods::SaveTo(GoodsSaveData& data) const {
  data.deflScale = defScale;
  data.canRebuild = canRebuild;
  data.canTouch = CanTouchUnlocked();
}

void Goods::LoadFrom(const GoodsSaveData& data) {
  // A record of another class has no resting scale to give.
  if (data.deflScale != Vec3(0)) defScale = data.deflScale;
  canRebuild = data.canRebuild;
  SetCanTouch(data.canTouch);
}

void Goods::SaveRoomData_Before() { TouchFrame::RemoveTouchItem_Up(*this, true); }

void Goods::OnCollect() {
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &Goods::SaveRoomData_Before);
  KillTweens();

  // Whatever it was in the middle of, none of that may come out of the pool with it.
  TouchFrame::RemoveTouchItem_Up(*this, false);
  UnlockTouch();
  if (std::exchange(allowMove, false)) {
    SetThisSortingLayer(SortingLayer::Default);
    SetThisSortingOrder(0);
    SetLocalScale(defScale);
  }
  if (const Ref<Vessel> vessel = std::exchange(parentVessel, nullptr)) std::erase(vessel->childGoodss, Ref(this));
  wasInVessels.clear();
}

void Goods::OnDele() {
  if (const Ref<MyGlobal> global = MyGlobal::Existing()) std::erase(global->allChara, Ref(this));
}

// The finger

void Goods::ATouchDown() {
  if (allowMove) TouchDown();
}

void Goods::AOnTouchDrag() {
  if (allowMove) return OnTouchDrag();
  if (FingerTravel_W() <= kLiftDistance && Travel() <= kLiftPixels) return;
  MoveCam::Instance().ForceTouchUp(false);
  allowMove = true;
  TouchDown();
  // This frame's turn to follow the finger has passed, and waiting for the next would be felt.
  touchPos_W.z = pos().z;
  if (HasFinger() && canMove) AOnTouchDragMoving();
}

void Goods::AOnTouchDragMoving() {
  if (allowMove) OnTouchDragMoving();
}

void Goods::ATouchUp() {
  if (std::exchange(allowMove, false)) TouchUp();
}

void Goods::GiveToFinger(int finger) {
  allowMove = true;
  isStartedOverGui = false;
  TouchFrame::AddTouchItem_Down(*this, finger);
}

// Lifting, carrying and releasing

void Goods::TouchDown() {
  SetThisSortingLayer(SortingLayer::renBan);
  OutVessel(true);
  KillTweens();
  node().SetParent(MyGlobal::activeRoom_Tf());
  TurnUpright();
  SetThisSortingOrder(kCarriedOrder);
  scaleTween = Tweens::Scale(node(), defScale * kCarriedScale, kLiftSeconds);
  SetPos({Vec2(pos()), MyGlobal::ondragZPos});
}

void Goods::OnTouchDrag() {
  InterExtension::EdgeCamMove_Drag(*this, *this);
  ToHitVesselOnDrag();
}

void Goods::ToHitVesselOnDrag() {
  if (HasTitle(_MyTitleEnum::trash)) HitSth::_HitVessel_OnDrag(pos(), *this, _MyTitleEnum::trash);
}

void Goods::TouchUp() {
  SetThisSortingLayer(SortingLayer::Default);
  scaleTween = Tweens::Scale(node(), defScale, kLiftSeconds);
  rotateTween = Tweens::LocalRotate(node(), Vec3(0), kSettleSeconds);
  SetThisSortingOrder(0);
  ToHitAllVessel();
}

void Goods::ToHitAllVessel() {
  if (!HitSth::HitCharaVessel(*this)) HitVessel();
}

void Goods::HitVessel() {
  const Ref<Node> point = node().Find("hitOriginPoint");
  HitVessel(point ? point->Position() : pos());
}

void Goods::HitVessel(Vec2 rayOrigin) {
  Log::Debug("HitVessel: {}   {}_{}", node().Name(), saveEntity().id().baseId, saveEntity().id().insId);
  const Vec2 origin = MyGlobal::Fit_InScene(*this, rayOrigin);
  DropInto(VesselForDrop(origin), origin);
}

Ref<Vessel> Goods::VesselForDrop(Vec2 origin) { return ChooseVessel(TakersUnder(*this, origin)); }

void Goods::DropInto(Ref<Vessel> vessel, Vec2 origin) {
  const std::vector<Ref<Vessel>> passedBy = wasInVessels;
  if (vessel) {
    vessel->InVessel(*this, {origin, 0});
  } else {
    DropInGroundLine(origin);
  }
  // Once is enough: beside one character, it may stand behind another, but never behind the one it was let go over.
  static bool isDroppingAgain = false;
  if (isDroppingAgain) return;
  const std::optional<Vec2> beside = HitSth::BesideWhoeverHides(*this, origin);
  if (!beside) return;
  OutVessel(false);
  wasInVessels = passedBy;
  isDroppingAgain = true;
  Guarded(this, [&] { HitVessel(*beside); });
  isDroppingAgain = false;
}

void Goods::DropInGroundLine(Vec2 rayOrigin) {
  if (parentVessel) OutVessel(true);
  if (const Ref<IGroundLine> ground = MyGlobal::groundLine()) ground->DropDown(*this, rayOrigin);
}

void Goods::OutVessel(bool clearWasVessel) {
  if (parentVessel) {
    parentVessel->OutVessel(*this);
  } else {
    SetThisSortingOrder(0);
    OutVesselAnim();
  }
  if (clearWasVessel) wasInVessels.clear();
}

void Goods::OutVesselAnim() {
  KillTweens();
  scaleTween = Tweens::Scale(node(), defScale, kSettleSeconds);
  TurnUpright();
}

void Goods::RebuildAnim() { HitSth::RebuildAnim(*this); }

void Goods::SettleAsAuthored() {
  const Ref<Node> parent = node().Parent();
  if (const Ref<Vessel> vessel = parent ? parent->GetAbove<Vessel>() : nullptr) {
    vessel->SettleAsAuthored(*this);
  } else {
    HitSth::SortingGoods(nullptr, localPos(), *this);
  }
}

// The bin

std::vector<Ref<Goods>> Goods::WrappedGoods() const {
  std::vector<Ref<Goods>> wrapped;
  for (const Ref<Goods>& below : node().GetAllBelow<Goods>(Search::All)) {
    if (!below || below.get() == this || below->parentVessel) continue;
    const Ref<Node> holder = below->node().Parent();
    if (holder && holder->GetAbove<Goods>().get() == this) wrapped.push_back(below);
  }
  return wrapped;
}

bool Goods::CanInTrash() {
  const auto mustStay = [](const Ref<Goods>& held) { return held && !held->CanInTrash(); };
  for (const Ref<Vessel>& vessel : childVessel) {
    if (vessel && std::ranges::any_of(vessel->childGoodss, mustStay)) return false;
  }
  if (std::ranges::any_of(WrappedGoods(), mustStay)) return false;
  return HasTitle(_MyTitleEnum::trash);
}

void Goods::InTrash() {
  for (const Ref<Vessel>& vessel : childVessel) {
    if (!vessel) continue;
    for (const Ref<Goods>& held : vessel->GoodsInside()) {
      if (held && held->parentVessel == vessel) held->InTrash();
    }
  }
  // Each goes by its own way, so that a toy wrapped in a gift comes back to its first spot as one thrown away does.
  for (const Ref<Goods>& wrapped : WrappedGoods()) wrapped->InTrash();
  // A goods that was not spawned itself goes by the entity that shares its node.
  const BaseSaveEntity& saved = saveEntity().id().baseId < 1 ? node().Get<IEntityBase>()->saveEntity() : saveEntity();
  if (canRebuild && saved.canBeSaved) MyGlobal::WaitRebuild(saved.id());
  InTrashReset();
  SpawnManager::MyDestory(Ref<IEntityBase>(this), false);
}

void Goods::InTrashReset() {
  OutVessel(true);
  SetCanTouch(true);
  canMove = true;
  SetLocalAngle(Vec3(0));
  SetLocalScale(defScale);
  SetThisSortingOrder(0);
}

// Motion

void Goods::KillTweens() {
  KillMoveTweens();
  rotateTween.Kill();
  scaleTween.Kill();
}

void Goods::KillMoveTweens() {
  moveX_Tween.Kill();
  moveY_Tween.Kill();
  move_Tween.Kill();
  landingCue.Kill();
}

void Goods::TurnUpright() { rotateTween = Tweens::Rotate(node(), Vec3(0), kSettleSeconds); }

void Goods::PlayLandingSoundIn(float seconds) {
  landingCue.Kill();
  // With touches off, a place is being built or a panel hides it.
  if (landingSound == SoundType::none || !TouchFrame::Instance().allTouchCanUse) return;
  landingCue = Tweens::After(*this, seconds, [this] { PlaySound(landingSound); });
}

// Drawing

Ref<Sortable> Goods::Sorter() const {
  if (const Ref<SortingGroup> group = node().Get<SortingGroup>()) return group;
  return node().Get<Renderer>();
}

int Goods::ThisSortingOrder() const {
  const Ref<Sortable> sorter = Sorter();
  return sorter ? sorter->sortingOrder : 0;
}

void Goods::SetThisSortingOrder(int order) {
  if (const Ref<Sortable> sorter = Sorter()) sorter->sortingOrder = order;
}

SortingLayer Goods::ThisSortingLayer() const {
  const Ref<Sortable> sorter = Sorter();
  return sorter ? sorter->sortingLayer : SortingLayer::Default;
}

void Goods::SetThisSortingLayer(SortingLayer layer) {
  if (const Ref<Sortable> sorter = Sorter()) {
    sorter->sortingLayer = layer;
  } else {
    Log::Error("没有SpriteRenderer {}", node().Name());
  }
}

// Asking

bool Goods::HasTitle(_MyTitleEnum kind) const { return std::ranges::count(hitTitles, kind) > 0; }

Ref<Node> Goods::ParentVesselNode() const { return parentVessel ? &parentVessel->node() : nullptr; }

}  // namespace tt
