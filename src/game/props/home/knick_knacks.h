#pragma once

// Small things about a home that answer a finger and hold nothing.

#include <vector>

#include "game/goods/toys.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;

/// A clock whose hands follow the finger. Each is drawn pointing right.
class AdjustableClock : public Component {
 public:
  COMPONENT(AdjustableClock, Component, h, m)
  void Start() override;

 private:
  static void DoRotate(MyCollButton& hand);

  Ref<MyCollButton> h, m;
};

/// A camera on a stand. Its first child tips down and up by turns.
class CamObj : public Toys {
 public:
  COMPONENT(CamObj, Toys, low, high)
  void InitAll() override;

 private:
  void Swing();

  float low = -14.6f, high = 20;
  int clickCount = 0;
};

/// A tap starts its particles, and the next stops them.
class ClickToggle : public MyCollButton {
 public:
  COMPONENT(ClickToggle, MyCollButton, objs)
  void InitAll() override;

 private:
  void Toggle();

  std::vector<Ref<ParticleSystem>> objs;
};

/// Marks a picture frame.
class FrameObj : public Component {
 public:
  COMPONENT(FrameObj, Component)
};

}  // namespace tt
