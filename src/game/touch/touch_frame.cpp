#include "game/touch/touch_frame.h"

#include <algorithm>

#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/touch/add_room_flow.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(TouchFrame);

namespace {

Vec3 WorldPointAtDepthOf(ITouchItem& item, Vec2 screenPos) {
  const Ref<Collider> collider = item.this_Coll2D();
  const Node& node = collider ? collider->node() : item.TouchNode();
  return {Vec2(SceneProperty::MainCam()->ScreenToWorld(screenPos)), node.Position().z};
}

/// A finger held still while another carries something to the edge, so that the view scrolls under it, still taps:
/// the child has not moved it. A finger that pans the view itself has gone its pixels, and so has one that carried a
/// thing off and let it go near where it took it, the view having scrolled meanwhile.
bool IsClick(const TouchSign& sign) {
  const float pixels = sign.canClickDis * kPixelsPerUnit;
  return sign.canClick && sign.FingerTravel_W() < sign.canClickDis && std::max(sign.farthest, sign.Travel()) < pixels;
}

Ref<ITouchItem> ChooseTaker(const TouchHits& hits, Vec2 screenPos) {
  for (const Ref<ITouchItem>& hit : hits) {
    if (!hit || hit->HasFinger()) continue;
    hit->isStartedOverGui = hit->IsHitUI(screenPos);
    if (hit->isStartedOverGui || !hit->canTouch) continue;
    const Ref<ITouchItem> taker = hit->decideCanTriggerTouch ? hit->decideCanTriggerTouch(hits) : hit;
    if (taker && !taker->HasFinger()) return taker;
  }
  return {};
}

bool HasLostItsFinger(const Ref<ITouchItem>& item) {
  if (!item) return false;
  const Touch* touch = Touches::Find(item->fingerId);
  return !touch || touch->IsOver();
}

}  // namespace

void TouchFrame::SetAllTouchCanUse(bool canUse) {
  Instance().allTouchCanUse = canUse;
  MoveCam::Instance().SetIsCanScaleUse(canUse);
}

void TouchFrame::AddTouchItem_Down(ITouchItem& hitTouchItem, int fingerID) {
  TouchFrame& frame = Instance();
  if (std::ranges::count(frame.pressedTouchItems, Ref(hitTouchItem)) > 0) return;
  // A finger that has gone still gives a press, which ends with this frame: what was made for it drops like any other.
  const Touch* touch = Touches::Find(fingerID);
  frame.Press(hitTouchItem, fingerID, touch ? touch->position : Touches::LastPosition());
}

void TouchFrame::RemoveTouchItem_Up(ITouchItem& hitTouchItem, bool isExecuteUp) {
  const Ref<TouchFrame> frame = Existing();
  if (frame && frame->Free(hitTouchItem) && isExecuteUp) hitTouchItem.onTouchUp();
}

void TouchFrame::ForceUpAllFinger() {
  for (const Ref<ITouchItem>& item : TouchHits(Instance().pressedTouchItems)) {
    if (item) RemoveTouchItem_Up(*item, true);
  }
  MoveCam::Instance().ForceTouchUp(true);
}

TouchHits TouchFrame::ItemsAt(Vec2 screenPos) {
  TouchHits hits;
  const Vec2 worldPos = SceneProperty::MainCam()->ScreenToWorld(screenPos);
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(worldPos)) {
    const Ref<ITouchItem> item = collider->node().Get<ITouchItem>();
    if (item && std::ranges::count(hits, item) == 0 && item->TakesTouchAt(worldPos)) hits.push_back(item);
  }
  std::ranges::stable_sort(hits, [](auto& a, auto& b) { return IsDrawnOver(a->TouchNode(), b->TouchNode()); });
  return hits;
}

void TouchFrame::Update() {
  std::erase(pressedTouchItems, Ref<ITouchItem>());
  touchCount = allTouchCanUse ? Touches::Count() : 0;
  for (const Touch& touch : Touches::All()) {
    // Asked for each finger, since the one before may have opened a door.
    if (!allTouchCanUse || !SceneProperty::MainCam()) break;
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else {
      Drag(touch);
      if (touch.phase == TouchPhase::Ended) End(touch);
    }
  }
  ReleaseAbandonedItems();
}

void TouchFrame::Begin(const Touch& touch) {
  onTouchDown(touch.position);
  const Ref<ITouchItem> taker = justMoveCam ? nullptr : ChooseTaker(ItemsAt(touch.position), touch.position);
  const bool pans = !taker || !taker->canMove;
  if (taker) {
    MoveCam::Instance().addRoom.NoteTouchOn(taker->TouchNode());
    Press(*taker, touch.fingerId, touch.position);
  }
  if (pans) MoveCam::Instance().TouchDown(touch);
}

void TouchFrame::Drag(const Touch& touch) {
  // A drag comes every frame while a finger is down: the list is kept, so that a frame of it allocates nothing.
  HoldersOf(touch.fingerId, dragHolders);
  for (const Ref<ITouchItem>& item : dragHolders) {
    const auto stillHeld = [&] { return item && item->fingerId == touch.fingerId; };
    if (!stillHeld()) continue;
    item->touchPos = touch.position;
    item->farthest = std::max(item->farthest, item->Travel());
    item->touchPos_W = WorldPointAtDepthOf(*item, touch.position);
    if (item->isStartedOverGui) continue;
    if (item->canMove) item->onTouchDragMoving();
    if (stillHeld()) item->onTouchDrag();
  }
}

void TouchFrame::End(const Touch& touch) {
  onTouchUp(touch.position);
  TouchHits holders;
  HoldersOf(touch.fingerId, holders);
  for (const Ref<ITouchItem>& item : holders) {
    const bool wasOn = item->isTouchOn;
    if (!Free(*item)) continue;
    if (wasOn) item->onTouchUp();
    if (!(wasOn && item->isStartedOverGui) && IsClick(*item)) item->onTouchClick();
  }
  MoveCam::Instance().TouchUp(touch);
}

void TouchFrame::Press(ITouchItem& item, int fingerId, Vec2 screenPos) {
  item.fingerId = fingerId;
  pressedTouchItems.emplace_back(item);
  item.startTouchPos = item.touchPos = screenPos;
  item.farthest = 0;
  item.startTouchPos_W = item.touchPos_W = WorldPointAtDepthOf(item, screenPos);
  item.isTouchOn = true;
  item.onTouchDown();
}

bool TouchFrame::Free(ITouchItem& item) {
  if (std::erase(pressedTouchItems, Ref(item)) == 0) return false;
  item.isTouchOn = false;
  item.fingerId = kNoFinger;
  return true;
}

// A finger can be cancelled, or lift while dispatch is off.
void TouchFrame::ReleaseAbandonedItems() {
  if (std::ranges::none_of(pressedTouchItems, HasLostItsFinger)) return;
  for (const Ref<ITouchItem>& item : TouchHits(pressedTouchItems)) {
    if (HasLostItsFinger(item)) RemoveTouchItem_Up(*item, true);
  }
}

void TouchFrame::HoldersOf(int fingerId, TouchHits& holders) const {
  holders.clear();
  for (const Ref<ITouchItem>& item : pressedTouchItems) {
    if (item && item->fingerId == fingerId) holders.push_back(item);
  }
}

}  // namespace tt
