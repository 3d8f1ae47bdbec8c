#pragma once

// Fixed things that a finger turns or pushes.

#include "game/touch/inter_extension.h"
#include "game/touch/touch_item.h"

namespace tt {

/// A wheel, a knob or a lever, which turns as the finger circles round it.
class DragRotate : public TouchItem {
 public:
  COMPONENT(DragRotate, TouchItem, reverse, leftRotate, rightRotate, OnDragRotate)

  void Start() override;
  virtual void TouchDown() { lastTouchPos_W = startTouchPos_W; }
  void OnTouchDragMoving() override;
  static float ClampAngle(float angle, float min, float max);

  bool reverse = false;
  /// The limits of its angle; equal ones are no limits.
  float leftRotate = 0, rightRotate = 0;
  Event<> OnDragRotate;

 private:
  Vec3 lastTouchPos_W{0};
};

/// A cart that is pushed along its rail. Its wheels are the children "WheelL" and "WheelR".
class KuangChe : public TouchItem, public IEdgeCamMove {
 public:
  COMPONENT(KuangChe, TouchItem, left_Tf, right_Tf, wheelRotate, freezeZ, moveType, moveSound)

  /// For `moveType`. With any other, it is free to go up and down.
  static constexpr int kOnTheLine = 0, kBetweenTheHeights = 1;

  void Start() override;
  void OnDisable() override { StopRolling(); }
  void OnTouchDrag() override;
  /// At the start of every step of a drag.
  virtual void OnKuangCheMove() {}

  /// The ends of the rail.
  Ref<Node> left_Tf, right_Tf;
  /// Degrees for each world unit.
  float wheelRotate = 0;
  /// Otherwise its depth follows its height.
  bool freezeZ = false;
  int moveType = kOnTheLine;
  SoundType moveSound{};

 private:
  void StartRolling();
  void StopRolling() { StopSound(std::exchange(audioId, kNoSound)); }
  Vec3 OnRail(Vec3 point) const;

  Ref<Node> lWheel, rWheel;
  Vec3 lastPos{0};
  int audioId = kNoSound;
};

}  // namespace tt
