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

/// A clock whose hands show the device's time and keep turning with it: "h", "m" and, if it has one, "s" below it,
/// turned to `upAngle` to point at twelve. Woken again, it is set to the time once more.
class Floor_Clock : public Component {
 public:
  COMPONENT(Floor_Clock, Component, hTf, mTf, sTf, upAngle)
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> hTf, mTf, sTf;
  /// 0 for hands drawn pointing up, 90 for hands drawn pointing right.
  float upAngle = 0;

 private:
  Tween hRotatTween, mRotatTween, sRotatTween;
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

/// A speaker whose sound rings come and go at a tap. A save stops whatever it plays, and leaves its tap alone.
class TevFYinxiang : public Component {
 public:
  COMPONENT(TevFYinxiang, Component, collButton, quan, show)
  void Start() override;

  Ref<MyCollButton> collButton;
  /// The sound rings.
  Ref<Node> quan;
  bool show = false;
  /// What it plays while its rings are shown, stopped when they go and before a save.
  int id = kNoSound;

 private:
  void PlayState();
  void StopPlaying();
};

/// An ornament that wiggles at a tap, and takes no other tap until it is still again.
class ClickPlayRot : public MyCollButton {
 public:
  COMPONENT(ClickPlayRot, MyCollButton, rot)
  void InitAll() override;

  /// How far it leans either way, in degrees.
  float rot = 10;

 private:
  Task Wiggle();
};

/// Marks a picture frame.
class FrameObj : public Component {
 public:
  COMPONENT(FrameObj, Component)
};

}  // namespace tt
