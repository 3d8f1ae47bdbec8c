#pragma once

#include "engine/scene/node.h"

namespace tt {

class Camera;

/// The view of the place.
namespace SceneProperty {

Ref<Camera> MainCam();
/// The camera on the main camera's first child, if there is one.
Ref<Camera> uiCam();
float HalfScreenWidth_World();
float HalfScreenHeight_World();
Vec3 camPos();
void MoveMainCam(const Vec3& targetPos);

}  // namespace SceneProperty
}  // namespace tt
