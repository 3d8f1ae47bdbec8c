#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tt {

/// A decoration that swells and shrinks for ever.
class ZBreathe : public Component {
 public:
  COMPONENT(ZBreathe, Component, scale)
  void Start() override;

  float scale = 1.1f;
};

/// A decoration that spins anticlockwise for ever.
class ZRotate : public Component {
 public:
  COMPONENT(ZRotate, Component, times)
  void Start() override;

  float times = 1;  ///< seconds a turn
};

/// A decoration that drifts from point to point of a circle round where it was put.
class AroundMove : public Component {
 public:
  COMPONENT(AroundMove, Component, speed, r)
  void OnCreate() override { defLPos = node().LocalPosition(); }
  void OnEnable() override;

  float speed = 10;
  float r = 10;

 private:
  Task Wander();

  Vec3 defLPos{0};
  Tween moveTween;
  Routine wandering;
};

}  // namespace tt
