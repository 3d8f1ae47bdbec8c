#include "game/touch/my_coll_button.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/active_place.h"
#include "game/goods/goods.h"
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

/// What the button is a part of: its parent, as the chest whose door it is, or the button itself where it stands on
/// its own in the place or one of its rooms.
const Node& ThingOf(const Node& button) {
  const Ref<Node> parent = button.Parent();
  const Ref<Node> place = ActivePlace::Get().root;
  if (!parent || parent == place || (place && parent->Parent() == place)) return button;
  return *parent;
}

/// Whether all of the thing's touch area lies within the button's, so that no finger can reach it but through it.
bool IsWhollyBehind(MyCollButton& button, ITouchItem& item) {
  const Ref<Collider> front = button.this_Coll2D(), behind = item.this_Coll2D();
  if (!front || !behind) return false;
  const Rect outer = front->Bounds(), inner = behind->Bounds();
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// A button hands a drag on to the thing that it is part of (a box by its lid), to what that thing holds (the key in a
// chest whose open door still takes the touch), or to what is no thing at all, as the area behind a tall place that
// drags its view. A character or a piece of furniture that only stands partly hidden behind it is not taken: the
// finger came down on the button, not on her, and she can be taken by what shows of her. Only what is wholly hidden
// behind it comes out with a pull from it, since nothing else could reach it.
bool MayBePassedTo(MyCollButton& button, const Ref<ITouchItem>& hit) {
  if (!hit.Is<TouchItem>()) return false;
  if (!hit.Is<Goods>()) return true;
  const Node& thing = hit->TouchNode();
  return button.node().IsInside(thing) || thing.IsInside(ThingOf(button.node())) || IsWhollyBehind(button, *hit);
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
  coveredTouchItems.clear();
  for (const Ref<ITouchItem>& hit : hits) {
    if (hit && MayBePassedTo(*this, hit)) coveredTouchItems.push_back(hit);
  }
  return this;
}

// A finger on a button pans the view, which carries the world along under it: it stays over the same point, and is
// scrolling. A view scrolled by another finger, carrying something to the screen's edge, moves the world under a finger
// at rest: that finger has not gone anywhere. Only one that has gone both ways means what lies behind.
float MyCollButton::PullOverTheWorld() const {
  const MoveCam& camera = MoveCam::Instance();
  if (!HasFinger() || camera.fingerID != fingerId) return std::min(Travel_W(), FingerTravel_W());
  // The view follows this finger only after the touches are read, so a quick swipe seems, in its first frame, to
  // have gone over the world: what the view is about to follow is no pull. Only the height, in a place that pans
  // sideways alone, is not followed.
  return camera.PansUpAndDown() ? 0 : std::abs(FingerRise_W());
}

bool MyCollButton::IsPassingOn() const { return !coveredTouchItems.empty() && PullOverTheWorld() > kPassOnDistance; }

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
