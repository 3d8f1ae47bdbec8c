#pragma once

// The café's two kinds of door: the cupboard under the counter, whose two doors swing open together, and the sliding
// door by the litter corner.

#include "engine/tween/tween.h"
#include "game/props/open_close.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;
class Vessel;

/// A cupboard with two animated doors. What is inside can be reached, and more put in, only while it is open; while it
/// is shut its contents are drawn only inside the cupboard's mask.
class CDC_DoorSpine : public OpenCloseShelf {
 public:
  COMPONENT(CDC_DoorSpine, OpenCloseShelf, ves, LeftDoorAnim, RightDoorAnim)

  /// Its own set-up, in place of the base's.
  void InitAll() override;
  void ChangeState(bool open, bool isInit) override;
  void State_Complete(TrackEntry& entry) override;

  /// The vessel inside.
  Ref<Vessel> ves;
  Ref<Skeleton> LeftDoorAnim, RightDoorAnim;

 protected:
  void Toggle() override;

 private:
  /// Puts the contents in or out of reach, as `isOpened` says.
  void UpdateContents();

  Tween contentsSoon;
};

/// A door that slides open to `targetTrans` at a touch, and back at the next. It starts shut on every visit.
class TuiLaMen : public MyCollButton {
 public:
  COMPONENT(TuiLaMen, MyCollButton, targetTrans, initPos, isInitPos)

  void InitAll() override;
  void TouchDown() override;

  /// Where it slides to.
  Ref<Node> targetTrans;
  Vec3 initPos{0};
  bool isInitPos = true;

 private:
  Tween slide;
};

}  // namespace tt
