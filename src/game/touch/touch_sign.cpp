/*
 * Works out how far a finger has moved in world units, and keeps the touch switch and its lock for
 * components that can be touched.
 */
#include "game/touch/touch_sign.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/touch/scene_property.h"
#include "game/touch/ui_hit.h"

namespace tt {

float TouchSign::FingerTravel_W() const {
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return Travel_W();
  // Both pixels go through the same present camera, so a scroll since the touch began cancels out.
  return glm::distance(Vec2(camera->ScreenToWorld(startTouchPos)), Vec2(camera->ScreenToWorld(touchPos)));
}

float TouchSign::FingerRise_W() const {
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return touchPos_W.y - startTouchPos_W.y;
  return camera->ScreenToWorld(touchPos).y - camera->ScreenToWorld(startTouchPos).y;
}

Ref<Collider> ITouchItem::this_Coll2D() {
  if (!this_Coll2D_) this_Coll2D_ = TouchNode().Get<Collider>();
  return this_Coll2D_;
}

bool ITouchItem::IsHitUI(Vec2 screenPos) { return !ignoreUI && IsPointerHitUI(screenPos); }

void ITouchItem::SetCanTouch(bool can) {
  canTouch = can;
  isTouchLocked = false;
}

void ITouchItem::LockTouch() {
  // Read before SetCanTouch clears the lock flag: locking twice keeps the flag, and a thing
  // already off stays off after UnlockTouch.
  const bool wasTouchable = CanTouchUnlocked();
  SetCanTouch(false);
  isTouchLocked = wasTouchable;
}

void ITouchItem::UnlockTouch() {
  if (isTouchLocked) SetCanTouch(true);
}

Node& ITouchItem::TouchNode() { return dynamic_cast<Component&>(*this).node(); }

}  // namespace tt
