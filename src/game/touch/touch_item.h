#pragma once

#include "game/core/audio/sound.h"
#include "game/core/entity/transform.h"
#include "game/touch/touch_sign.h"

namespace tt {

/// Something that a finger drags about.
class TouchItem : public ITransform, public ITouchItem {
 public:
  COMPONENT(TouchItem, ITransform, canTouch, canMove, canClick, canClickDis, ignoreUI, this_Coll2D_, touchDownSoundType,
            offset, onTouchDown, onTouchUp, onTouchClick)

  TouchItem();
  /// Subscribes the three hooks below.
  void Start() override;
  virtual void TouchDownPlaySound();
  /// Follows the finger.
  virtual void OnTouchDragMoving();
  virtual void OnTouchDrag() {}

  /// `click1`, the default, stands for any of the four clicks.
  SoundType touchDownSoundType;
  /// Where it rides, seen from the finger and at scale 1.
  Vec2 offset{0};
};

}  // namespace tt
