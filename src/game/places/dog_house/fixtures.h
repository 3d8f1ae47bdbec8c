#pragma once

#include "game/props/doors.h"

namespace tt {

/// A double door, with a skeleton for each leaf. Asked for the state that it is in, it swings again.
class DoorSpineAnim_2anim : public DoorSpineAnim {
 public:
  COMPONENT(DoorSpineAnim_2anim, DoorSpineAnim, skanim2)
  void ChangeState(bool open, bool isInit) override;

 protected:
  Ref<Skeleton> skanim2;
};

/// A fridge with two doors. What is in it stays in reach until the second has shut. It needs "Opened" and "Closed".
class FridgeEat : public DoorSpineAnim_2anim {
 public:
  COMPONENT(FridgeEat, DoorSpineAnim_2anim, skAnim1, skAnim2)

  void InitAll() override;
  void State_Complete(TrackEntry& entry) override { OpenCloseShelf_Coll::State_Complete(entry); }

 private:
  Ref<Skeleton> skAnim1, skAnim2;
};

/// A pair of eyes that float up and down, and blink now and then.
class FloatingEyes : public Component {
 public:
  COMPONENT(FloatingEyes, Component, rangeY)

  void Start() override;
  void OnEnable() override;

 private:
  Task Blink();
  void SetOpenness(float share);

  /// The height of the float, about where they were placed.
  float rangeY = 0.2f;
  Routine blinking;
};

}  // namespace tt
