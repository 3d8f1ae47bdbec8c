#pragma once

#include "engine/scene/component.h"

namespace tt {

class Camera;
class SpriteMask;

/// A mirror that shows what its camera sees, a screenful in size, inside the nearest SpriteMask above it. Stand it in
/// the middle of that mask, on a layer which the camera leaves out.
class Mirror : public Component {
 public:
  COMPONENT(Mirror, Component, cam)
  void Start() override;
  void LateUpdate() override;

  Ref<Camera> cam;

 private:
  Ref<SpriteMask> glass;
};

}  // namespace tt
