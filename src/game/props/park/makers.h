#pragma once

#include "engine/tasks/task.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Skeleton;
class Vessel;

/// A palm. A tap shakes it and its coconut falls; where the coconut lands it becomes a coconut to eat (`baseId`), and
/// another one grows in five seconds, when the palm answers again.
class CoconutCreator : public MyCollButton {
 public:
  COMPONENT(CoconutCreator, MyCollButton, baseId, child, vessel)

  void InitAll() override;

  /// What a landed coconut becomes: our coconut to eat.
  int baseId = 940;
  /// The coconut that hangs, its first child unless set.
  Ref<Node> child;
  /// Where a fallen coconut is put; the ground below the palm when none.
  Ref<Vessel> vessel;

  static constexpr float kFallSeconds = 0.6f, kRegrowSeconds = 5;

 private:
  void OnTouchDown();
  Task Fall();
  Task DelayCreate();
  void Land();

  Ref<Skeleton> anim;
  Vec3 hangingAt{0};
  Routine falling, regrowing;
};

}  // namespace tt
