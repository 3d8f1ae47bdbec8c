#pragma once

// What keeps a place alive while nobody touches it.

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace tt {

/// A picture that flips through its frames.
class MB_SwitchSRSprTime : public Component {
 public:
  COMPONENT(MB_SwitchSRSprTime, Component, sprs, SR, duration, nowIndex)
  METHODS(StartAnim, StopAnim, SwitchSpr)

  void OnLoaded() override;
  void OnEnable() override { StartAnim(); }
  void OnDisable() override { StopAnim(); }
  void StartAnim();
  void StopAnim() { animCoro.Stop(); }
  /// Shows that frame now, and goes on from it.
  void SwitchSpr(int sprIndex);

  std::vector<SpritePtr> sprs;
  /// The node's own unless set.
  Ref<SpriteRenderer> SR;
  /// Seconds a frame.
  float duration = 0.5f;
  /// The frame that comes next.
  int nowIndex = 0;

 private:
  Task Flip();

  Routine animCoro;
};

/// Things that are shown one at a time, in turn.
class SwitchObjTime : public Component {
 public:
  COMPONENT(SwitchObjTime, Component, objs, duration, nowIndex)

  void OnEnable() override { cycle = StartRoutine(Cycle()); }
  void OnDisable() override { cycle.Stop(); }
  void HideAllObjs();

  /// An empty entry is a turn with nothing shown.
  std::vector<Ref<Node>> objs;
  float duration = 0.5f;
  int nowIndex = 0;

 private:
  Task Cycle();

  Routine cycle;
};

/// Eyes that blink now and then.
class EyeBlink : public Component {
 public:
  COMPONENT(EyeBlink, Component, eye_SR, closeEye_Spr)

  void OnEnable() override;
  void OnDisable() override { blinking.Stop(); }

  /// The node's own unless set.
  Ref<SpriteRenderer> eye_SR;
  SpritePtr closeEye_Spr;

 private:
  Task Blink();

  SpritePtr openEye_Spr;
  Routine blinking;
};

/// A dolphin that crosses the background and comes back, for ever.
class Ho_DolphinSwim : public Component {
 public:
  COMPONENT(Ho_DolphinSwim, Component)
  void Start() override;
};

/// A star that flies to its target.
class Move_Star : public Component {
 public:
  COMPONENT(Move_Star, Component, speed, target_Tf, finishedDis, onMoveFinished, canMove)

  void Update() override;

  float speed = 20;
  Ref<Node> target_Tf;
  float finishedDis = 0.1f;
  /// Raised once, and then emptied.
  Event<> onMoveFinished;
  bool canMove = true;
};

}  // namespace tt
