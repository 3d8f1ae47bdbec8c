#pragma once

// The rescue centre's cabinets and drawers, and the props that blink or pulse by themselves.

#include "engine/tween/tween.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class Vessel;

/// A cabinet whose front slides aside in 1 s. Whether it is open is saved, as for every cabinet; it is usable in the
/// drawing's own positions of "Opened" and "Closed", which move together.
class RC_OpenCloseShelf_Coll : public OpenCloseShelf_Coll {
 public:
  COMPONENT(RC_OpenCloseShelf_Coll, OpenCloseShelf_Coll, slideX)

  static constexpr float kSlideSeconds = 1;

  void InitAll() override;
  void Init_DoneData() override;
  void ChangeState(bool open, bool isInit) override;

  /// How far the front slides to the left. 4.14 for a front that wide; ours are narrower.
  float slideX = 4.14f;
  float initPosX = 0;

 private:
  Tween openTween, closedTween;
};

/// A drawer that slides out at a tap with a puff of smoke, and in at the next. Closed at every visit.
class RC_TuiLaGui : public MyCollButton {
 public:
  COMPONENT(RC_TuiLaGui, MyCollButton, door, vessel, targetX, CurSmoke, Stuff, isOpen)

  static constexpr float kSlideSeconds = 0.8f;

  void Start() override;
  void ClickFunc();
  void SwitchColl(bool open);

  Ref<Node> door;
  Ref<Vessel> vessel;
  float targetX = 0;
  Ref<ParticleSystem> CurSmoke;
  Ref<Node> Stuff;
  bool isOpen = false;

 private:
  float initX = 0;
  Tween slide;
};

/// Blinks: squashed to half its height and back, every second after a pause.
class RC_ZhaYan : public Component {
 public:
  COMPONENT(RC_ZhaYan, Component)

  void Start() override;

 private:
  Sequence seq;
};

/// Pulses between its smallest and largest scale, a little every frame.
class RC_BubbleScale : public Component {
 public:
  COMPONENT(RC_BubbleScale, Component, maxScale, minScale, speed, isAdd, isOpen)

  void Update() override;

  float maxScale = 1.2f, minScale = 0.8f;
  /// Per frame, so that the pulse follows the frame rate.
  float speed = 0.003f;
  bool isAdd = false;
  bool isOpen = true;
};

}  // namespace tt
