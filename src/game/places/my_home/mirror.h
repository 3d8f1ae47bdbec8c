#pragma once

#include "engine/scene/component.h"

namespace tt {

class Camera;
class SpriteMask;

/// A mirror that shows what its camera sees, a screenful in size, inside the nearest SpriteMask above it. Put it on a
/// layer which that camera leaves out.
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
