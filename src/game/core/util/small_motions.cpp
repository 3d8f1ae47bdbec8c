/*
 * Moves decorations with endless tweens; two loop by themselves, and the third is a routine that
 * starts a new tween whenever the last one ends.
 */
#include "game/core/util/small_motions.h"

#include "engine/core/random.h"

namespace tt {

DEFINE_TYPE(ZBreathe);
DEFINE_TYPE(ZRotate);
DEFINE_TYPE(AroundMove);

void ZBreathe::Start() { Tweens::Scale(node(), scale, 1).SetEase(Ease::Linear).SetLoops(kLoopForever, LoopType::Yoyo); }

void ZRotate::Start() {
  Tweens::LocalRotate(node(), {0, 0, 360}, times, Turn::Exact).SetEase(Ease::Linear).SetLoops(kLoopForever);
}

void AroundMove::OnEnable() {
  // The routine stops before its tween is killed, so it cannot start another. Without both,
  // enabling again would leave two movers on one node.
  wandering.Stop();
  moveTween.Kill();
  wandering = StartRoutine(Wander());
}

Task AroundMove::Wander() {
  for (;;) {
    const float angle = Random::Range(0.f, 2 * kPi);
    // Measured from the place stored at creation, so the circle does not drift with the node.
    const Vec2 target = Vec2(defLPos) + r * Vec2(std::cos(angle), std::sin(angle));
    moveTween = Tweens::LocalMove(node(), {target, 0}, speed).SetSpeedBased().SetEase(Ease::InOutSine);
    co_await moveTween;
  }
}

}  // namespace tt
