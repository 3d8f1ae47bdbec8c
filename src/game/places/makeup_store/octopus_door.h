#pragma once

// The second beauty shop's octopus door: tapped, the octopus wriggles and squirts ink over the whole screen.

#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class TrackEntry;

/// The octopus on the door. It answers one tap at a time: the next squirt waits until it has finished wriggling.
class TevZhangyuDoor : public MyCollButton {
 public:
  COMPONENT(TevZhangyuDoor, MyCollButton, show, zy)

  /// The ink comes this long after the tap, when the octopus has drawn back.
  static constexpr float kInkDelay = 0.65f;

  void Start() override;
  void OnDestroy() override;

  void TouchClick();
  void OnEnd(TrackEntry& entry);
  /// Splashes the screen with dark brown ink.
  void ScreenInk();

  /// Shown while the octopus acts.
  Ref<Node> show;
  bool canclick = true;
  Ref<Skeleton> zy;
};

}  // namespace tt
