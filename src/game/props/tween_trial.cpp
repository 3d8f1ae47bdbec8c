#include "game/props/tween_trial.h"

#include "engine/core/log.h"

namespace tt {

DEFINE_TYPE(LoadingAsync);

void LoadingAsync::Execute() {
  move.Kill();
  move = Tweens::MoveX(node(), kFirstX, kSeconds).SetEase(Ease::Linear);
  Tweens::After(*this, kTurnAfter, [this] {
    Log::Info("4444444444 {}", move.Duration());
    // Turned from where it has got to, rather than started again from where it began.
    move.Kill();
    move = Tweens::Move(node(), kNewGoal, kSeconds).SetEase(Ease::Linear);
  });
}

}  // namespace tt
