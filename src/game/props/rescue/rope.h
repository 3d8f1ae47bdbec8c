#pragma once

// The rescue centre's moving props: the rope slung across the play corner, with the ring at its free end that she
// pulls, and the water pool that its tap turns on and off.

#include "engine/tween/tween.h"
#include "game/props/bathroom.h"
#include "game/props/hose.h"
#include "game/touch/touch_item.h"

namespace tt {

/// A rope of 35 points that hangs from its start, under full gravity. Both ends are read in the rope's own space, so
/// the start, the end and the rope share one parent.
class RC_RopeBridge : public RopeBridge {
 public:
  COMPONENT(RC_RopeBridge, RopeBridge)

  static constexpr float kGravity = 10;

  RC_RopeBridge();

 protected:
  Vec2 EndInLocal() const override;
};

/// The ring at a rope's free end: it follows the finger, no further than `reach` from where it rests, and springs back
/// when let go, so that the rope swings.
class RC_RopeRing : public TouchItem {
 public:
  COMPONENT(RC_RopeRing, TouchItem, reach)

  static constexpr float kSpringSeconds = 0.9f;

  void Start() override;
  void OnTouchDragMoving() override;

  float reach = 2.5f;

 private:
  void SpringBack();

  Vec3 restPos{0};
  Tween spring;
};

/// A spout whose stream runs or stops at a tap on its button: the stream grows or shrinks in 0.5 s, and the water in
/// the pool shows only while it runs.
class RC_WaterPool : public WaterPool {
 public:
  COMPONENT(RC_WaterPool, WaterPool)

  static constexpr float kStreamSeconds = 0.5f;

  void Start() override;

 protected:
  void Toggle() override;
};

}  // namespace tt
