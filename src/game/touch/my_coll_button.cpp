#include "game/touch/my_coll_button.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/touch/move_cam.h"
#include "game/touch/touch_frame.h"
#include "game/touch/touch_item.h"

namespace tt {

DEFINE_TYPE(MyCollButton);
DEFINE_TYPE(MyCollButton_Pol);

namespace {

/// How far a finger goes before it is taken to mean what lies behind the button.
constexpr float kPassOnDistance = 0.1f;

BoxCollider& AddBoxAroundPicture(Node& node) {
  auto& box = node.Add<BoxCollider>();
  if (const Ref<SpriteRenderer> picture = node.Get<SpriteRenderer>(); picture && picture->sprite) {
    box.size = picture->LocalBounds().Size();
    box.offset = picture->LocalBounds().Center();
  }
  return box;
}

bool TakesOver(ITouchItem& item, const TouchHits& covered, Vec2 screenPos) {
  if (!item.canTouch || item.HasFinger()) return false;
  item.isStartedOverGui = item.IsHitUI(screenPos);
  return !item.isStartedOverGui && !(item.decideCanTriggerTouch && item.decideCanTriggerTouch(covered));
}

}  // namespace

void MyCollButton::InitAll() {
  Base::InitAll();
  SetUpTouch();
}

void MyCollButton::OnCollect() {
  Base::OnCollect();
  TouchFrame::RemoveTouchItem_Up(*this, false);
  UnlockTouch();
}

void MyCollButton::SetUpTouch() {
  if (std::exchange(isTouchSetUp, true)) return;
  if (!this_Coll2D()) SetColl2D(AddBoxAroundPicture(node()));
  decideCanTriggerTouch = [this](const TouchHits& hits) { return CanTriggerTouch(hits); };
  onTouchClick.Add(this, &MyCollButton::ClickPlaySound);
  onTouchClick.Add(this, [this] { onClick(); });
  onTouchDown.Add(this, &MyCollButton::TouchDown);
  onTouchDrag.Add(this, &MyCollButton::TouchDrag);
  onTouchUp.Add(this, &MyCollButton::TouchUp);
}

Ref<ITouchItem> MyCollButton::CanTriggerTouch(const TouchHits& hits) {
  coveredTouchItems = hits;
  std::erase_if(coveredTouchItems, [](const Ref<ITouchItem>& hit) { return !hit.Is<TouchItem>(); });
  return this;
}

// A finger on a button pans the view, which carries the world along under it: it stays over the same point, and is
// scrolling. A view scrolled by another finger, carrying something to the screen's edge, moves the world under a finger
// at rest: that finger has not gone anywhere. Only one that has gone both ways means what lies behind.
bool MyCollButton::IsPassingOn() const {
  return !coveredTouchItems.empty() && std::min(Travel_W(), FingerTravel_W()) > kPassOnDistance;
}

void MyCollButton::TouchDrag() {
  if (!IsPassingOn()) return;
  const TouchHits covered = std::exchange(coveredTouchItems, {});
  for (const Ref<ITouchItem>& item : covered) {
    if (!item || !TakesOver(*item, covered, touchPos)) continue;
    const int finger = fingerId;
    MoveCam::Instance().ForceTouchUp(false);
    TouchFrame::RemoveTouchItem_Up(*this, true);
    TouchFrame::AddTouchItem_Down(*item, finger);
    return;
  }
}

void MyCollButton::ClickPlaySound() {
  if (clickPlaySound) PlayClickSound();
}

}  // namespace tt
