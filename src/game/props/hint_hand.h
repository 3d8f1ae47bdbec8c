#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace tt {

/// The pointing hand that shows a young player what to tap: it presses on its spot again and again. Its child "Hand"
/// is the picture that turns, and its child "ClickHint", if it has one, pops at each press.
class HintHand : public Component {
 public:
  COMPONENT(HintHand, Component, clickPos0)
  METHODS(ClickHint, StopClickHint)

  static constexpr float kPressSeconds = 0.3f;
  static constexpr Vec3 kLifted{0, 0, -20};

  void Start() override;

  /// Presses: the hand tilts down onto its spot after `delayDown`, and pops its effect if asked.
  void HandsDown(float delayDown, bool showClickEffect);
  /// Lifts it where it is, after `delayUp`.
  void HandsUp(float delayUp, Action onUped = {});
  /// Taps until stopped; a second start while it taps is ignored.
  void ClickHint();
  /// Stops tapping; the hand stays where it is, level.
  void StopClickHint();

  /// Where the hand presses, from its parent.
  Vec3 clickPos0{0};

 private:
  Task ClickLoop();
  void PopEffect();

  Ref<Node> hand_Tf, Click_Partic;
  Tween handRotateTween;
  Routine clickCoro;
};

}  // namespace tt
