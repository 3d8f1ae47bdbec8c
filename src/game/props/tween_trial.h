#pragma once

// A developers' trial of turning a running move toward a new goal.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

/// Sets its node moving to x 5 over 5 s, and 2 s in, with a line in the log, sends the same move on toward (10, 0) over
/// 5 s more. `Execute` is for a script.
class LoadingAsync : public Component {
 public:
  COMPONENT(LoadingAsync, Component)
  METHODS(Execute)

  static constexpr float kFirstX = 5, kSeconds = 5, kTurnAfter = 2;
  inline static const Vec3 kNewGoal{10, 0, 0};

  void Execute();

 private:
  Tween move;
};

}  // namespace tt
