/*
 * Lets a carried goods be thrown away on a delete tool while furniture is being edited in a
 * furnished room. The lift shows the tool; each drag step then either seats the goods on it or
 * takes it off and follows the finger. `isReadyDel` carries that choice to the release, which
 * deletes the goods or drops it as usual. Elsewhere the base class's handling applies.
 */
#include "game/goods/goods_f.h"

#include <algorithm>

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/decorating.h"
#include "game/touch/my_global.h"
#include "game/vessels/vessel_choice.h"

namespace tt {

DEFINE_TYPE(Goods_F);

namespace {

constexpr float kDelToolReach = 2;
constexpr int kOnDelToolOrder = 350;
constexpr float kTossPixels = 40;
constexpr float kSinkSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.5f;

bool IsInFurnishedRoom() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  return place && place->Get<IFurnishedRoom>();
}

}  // namespace

Ref<IDecorator> Goods_F::ActiveDecorator() {
  const Ref<IDecorator> decorator = MyGlobal::Instance().decorator;
  return decorator && decorator->IsEditingFurniture() ? decorator : nullptr;
}

void Goods_F::HideDelTool() {
  if (const Ref<IDecorator> decorator = MyGlobal::Instance().decorator) decorator->HideDelTool(kSettleSeconds);
}

bool Goods_F::MayBeDeleted() const {
  return std::ranges::none_of(node().GetAllBelow<Goods>(Search::All),
                              [](const Ref<Goods>& goods) { return goods->IsCharacter(); });
}

void Goods_F::TouchDown() {
  if (ActiveDecorator() && IsInFurnishedRoom() && MayBeDeleted()) {
    ActiveDecorator()->ShowDelTool(kSettleSeconds);
  }
  Base::TouchDown();
}

void Goods_F::OnTouchDragMoving() {
  if (ActiveDecorator() && IsInFurnishedRoom()) {
    Node& tool = ActiveDecorator()->DelTool();
    const bool overTool = glm::distance(Vec2(touchPos_W), Vec2(tool.Position())) < kDelToolReach;
    // Once seated, it skips the search for characters below it on every further step.
    if (overTool && (isReadyDel || MayBeDeleted())) return SitOnDelTool(tool);
  }
  LeaveDelTool();
  FollowFinger();
}

void Goods_F::FollowFinger() { Base::OnTouchDragMoving(); }

void Goods_F::SitOnDelTool(Node& tool) {
  // Only the first step over the tool gets past here, so the slide to its middle is not restarted.
  if (std::exchange(isReadyDel, true)) return;
  // The tool has another scale than the place, so the growing of a lift must not go on under it.
  scaleTween.Complete();
  node().SetParent(tool);
  SetThisSortingOrder(kOnDelToolOrder);
  move_Tween = Tweens::LocalMove(node(), Vec3(0), kSettleSeconds);
  canEdgeMoveCam = false;
}

void Goods_F::LeaveDelTool() {
  if (!std::exchange(isReadyDel, false)) return;
  node().SetParent(MyGlobal::activeRoom_Tf());
  SetThisSortingOrder(kCarriedOrder);
  // Left running, it would pull the goods towards local zero, which is now the room's origin.
  move_Tween.Kill();
  touchPos_W.z = MyGlobal::ondragZPos;
  canEdgeMoveCam = true;
}

void Goods_F::TouchUp() {
  if (isReadyDel) {
    // In the tool's own units: up 40 in 0.2 s and back in 0.15 s, done before the 0.5 s shrink
    // destroys it.
    move_Tween = Sequence(*this)
                     .Append(Tweens::LocalMoveY(node(), kTossPixels, kSettleSeconds))
                     .Append(Tweens::LocalMoveY(node(), 0, kSinkSeconds).SetEase(Ease::InQuad));
    return Delete(Ease::InQuad);
  }
  // This asks no editing mode, so the tool goes even if editing ended during the drag.
  if (IsInFurnishedRoom()) HideDelTool();
  Base::TouchUp();
}

void Goods_F::Delete(Ease ease) {
  // A save before it has gone would keep it, shrunk to nothing, for ever.
  for (const Ref<IEntityBase>& entity : node().GetAllBelow<IEntityBase>(Search::All)) {
    entity->saveEntity().canBeSaved = false;
  }
  // A new lift would replace `scaleTween`, whose completion does the destroying.
  LockTouch();
  scaleTween = Tweens::Scale(node(), 0, kShrinkSeconds).SetEase(ease).OnComplete(this, [this] {
    SpawnManager::MyDestory(Ref<IEntityBase>(this), true);
    HideDelTool();
  });
}

void Goods_F::HitVessel(Vec2 rayOrigin) {
  if (!IsInFurnishedRoom()) return Base::HitVessel(rayOrigin);
  const Vec2 origin = MyGlobal::Fit_InScene(*this, rayOrigin);
  // `DropInto` may call `HitVessel` once more, with a point beside a character who would hide the
  // goods.
  DropInto(VesselForDrop(origin), origin);
}

Ref<Vessel> Goods_F::VesselForDrop(Vec2 origin) {
  return IsInFurnishedRoom() ? ChooseInFurnishedRoom(*this, origin) : Base::VesselForDrop(origin);
}

}  // namespace tt
