/*
 * Stands the shop's arrow and doors at their start, sets them moving on the CloseLoading event,
 * and slides the doors open on a tap. The parts are looked up by name, and one that is absent is
 * skipped.
 */
#include "game/places/full_dress_shop/shop_entrance.h"

#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(ClothingShopMenGroupTool);

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

// The shop doors

void ClothingShopMenGroupTool::InitAll() {
  Base::InitAll();
  arror = node().Find("arror");
  r_door = node().Find("r_door");
  l_door = node().Find("l_door");
  if (arror) SetLocalPosY(*arror, arrowY);
  if (l_door) SetLocalPosX(*l_door, startL);
  if (r_door) SetLocalPosX(*r_door, startR);
  onClick.Add(this, &ClothingShopMenGroupTool::ClickFun);
  EventManager::Register(EventID::CloseLoading, this, &ClothingShopMenGroupTool::CloseLoadingCallback);
}

void ClothingShopMenGroupTool::CloseLoadingCallback() {
  // Unregistering first makes this happen once; a second event would start another endless bob on
  // the arrow.
  EventManager::UnRegister(EventID::CloseLoading, this, &ClothingShopMenGroupTool::CloseLoadingCallback);
  if (arror) Tweens::LocalMoveY(*arror, arrowBobY, kSlideSeconds).SetLoops(-1, LoopType::Yoyo);
  if (l_door) Tweens::LocalMoveX(*l_door, closeL, kSlideSeconds);
  if (r_door) Tweens::LocalMoveX(*r_door, closeR, kSlideSeconds);
}

void ClothingShopMenGroupTool::ClickFun() {
  // Once a visit; a finger on the open doorway then reaches the shop's way in behind.
  SetCanTouch(false);
  // The doors may still be sliding to closeL and closeR, and two tweens on one door would pull it
  // both ways. This ends the arrow's bob as well.
  StopTweens();
  if (l_door) Tweens::LocalMoveX(*l_door, openL, kSlideSeconds);
  if (r_door) Tweens::LocalMoveX(*r_door, openR, kSlideSeconds);
}

void ClothingShopMenGroupTool::OnDestroy() {
  // The bob loops without end, so it is stopped before the base tears the entrance down.
  StopTweens();
  Base::OnDestroy();
}

void ClothingShopMenGroupTool::StopTweens() const {
  for (const Ref<Node>& part : {arror, l_door, r_door})
    if (part) Tweens::Kill(*part);
}

}  // namespace tt
