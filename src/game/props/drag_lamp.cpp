/*
 * The pointer handlers only note the finger's screen point and the held state; the node itself
 * moves in Update. Pressing locks the camera and lights the lamp, and Release undoes both, whether
 * the finger lifts or the component is disabled.
 */
#include "game/props/drag_lamp.h"

#include "engine/render/camera.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(MyMovement);

// The lamp has no body here to be made kinematic while it is held: nothing in our world falls by physics.

void MyMovement::Start() {
  Base::Start();
  ShowLights(false);
}

void MyMovement::OnPointerDown(const PointerEvent& event) {
  drag = true;
  pointer = event.position;
  MoveCam::Instance().SetCanUse(false);
  ShowLights(true);
}

void MyMovement::OnDrag(const PointerEvent& event) { pointer = event.position; }

void MyMovement::OnPointerUp(const PointerEvent& /*event*/) { Release(); }

void MyMovement::OnDisable() {
  // Without this, a lamp disabled in mid-drag would leave the camera locked.
  if (drag) Release();
  Base::OnDisable();
}

void MyMovement::Release() {
  drag = false;
  MoveCam::Instance().SetCanUse(true);
  ShowLights(false);
}

void MyMovement::Update() {
  if (drag) node().SetPosition(PlaceFor(pointer));
}

Vec3 MyMovement::PlaceFor(Vec2 screenPoint) const {
  const Ref<Camera> camera = SceneProperty::MainCam();
  if (!camera) return node().Position();
  const Vec3 seen = camera->ScreenToWorld(screenPoint);
  // With limits of -2 and 3, a finger at x 5 gives 3. Each minimum must not exceed its maximum, or
  // std::clamp is undefined.
  const float x = std::clamp(seen.x, LimitMin.x, LimitMax.x);
  const float y = std::clamp(seen.y, LimitMin.y, LimitMax.y);
  return {x, y, node().Position().z};
}

void MyMovement::ShowLights(bool shown) {
  for (const Ref<Node>& light : lights) {
    if (light) light->SetActive(shown);
  }
}

}  // namespace tt
