#pragma once

#include "game/core/audio/sound.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/touch_sign.h"

namespace tt {

/// Something in a place that answers a tap: a switch, a door, a tap. Dragging from it pans the view, or picks up the
/// thing that it is part of or what that holds; never another thing that only stands hidden behind it.
/// Subscribe to `onTouchClick` in InitAll or Start; a template binds `onClick`.
class MyCollButton : public BasicEntity, public ITouchItem {
 public:
  COMPONENT(MyCollButton, BasicEntity, canTouch, canMove, canClick, canClickDis, ignoreUI, this_Coll2D_, clickPlaySound,
            onClick, onTouchDown, onTouchUp)

  MyCollButton() { canMove = false; }

  void InitAll() override;
  void OnCollect() override;
  /// Sets up a button that the spawner never saw.
  void Start() override { SetUpTouch(); }

  virtual void TouchDown() {}
  virtual void TouchUp() {}

  bool clickPlaySound = true;
  /// Raised by `onTouchClick`, after the click sound.
  Event<> onClick;

 private:
  void SetUpTouch();
  Ref<ITouchItem> CanTriggerTouch(const TouchHits& hits);
  /// How far the finger has pulled over the world, leaving out what the view follows of it.
  float PullOverTheWorld() const;
  bool IsPassingOn() const;
  void TouchDrag();
  void ClickPlaySound();

  TouchHits coveredTouchItems;
  bool isTouchSetUp = false;
};

/// The same, for a polygon.
class MyCollButton_Pol : public MyCollButton {
 public:
  COMPONENT(MyCollButton_Pol, MyCollButton)
};

}  // namespace tt
