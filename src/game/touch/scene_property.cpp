/*
 * Shortcuts to the main camera, looked up anew at each call. All but MainCam need that camera to
 * exist, since they go straight through the reference.
 */
#include "game/touch/scene_property.h"

#include "engine/render/camera.h"

namespace tt::SceneProperty {

Ref<Camera> MainCam() { return Camera::Main(); }

Ref<Camera> uiCam() {
  const Node& main = MainCam()->node();
  return main.ChildCount() > 0 ? main.Child(0).Get<Camera>() : nullptr;
}

float HalfScreenWidth_World() { return MainCam()->HalfView().x; }
float HalfScreenHeight_World() { return MainCam()->HalfView().y; }
Vec3 camPos() { return MainCam()->node().Position(); }
void MoveMainCam(const Vec3& targetPos) { MainCam()->node().SetPosition(targetPos); }

}  // namespace tt::SceneProperty
