#pragma once

#include <string>

#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// A skeleton that answers a tap with `clickState`, once, and then goes back to looping `idleState`. A tap while it
/// plays is ignored. A class that does more with the tap calls `Start` and `HandleEvent` first.
class ClickChangeSpineState : public MyCollButton {
 public:
  COMPONENT(ClickChangeSpineState, MyCollButton, idleState, clickState, clickAudio, spineAnimation)

  void Start() override;
  /// Ends a tap: the idle loop again, and the button takes the next tap.
  virtual void HandleEvent(TrackEntry& entry);

  std::string idleState = "moren", clickState = "dian";
  /// Heard by the classes that sound a tap; this one leaves it to the button's own touch sound.
  std::string clickAudio;
  Ref<Skeleton> spineAnimation;

 private:
  void OnTap();
};

}  // namespace tt
