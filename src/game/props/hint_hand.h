#pragma once

// The pointing hand that shows a young player what to do, and the area that tells when she holds a finger down.

#include <functional>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/touch/touch_item.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;

/// Reports once that a finger has rested on it for longer than a moment. A user who wants another report sets
/// `HoldCallback` again.
class HoldOnArea : public TouchItem {
 public:
  COMPONENT(HoldOnArea, TouchItem)

  /// How long a finger must stay down, in real seconds.
  static constexpr double kHoldSeconds = 0.2;

  HoldOnArea();
  void Start() override;
  void OnTouchDrag() override;

  std::function<void()> HoldCallback;
  double touchDownTime = 0;
  bool isOverSend = false;
};

/// A hand that taps on a spot again and again, presses and holds while an arrow grows, or is moved about by its user
/// for a drag. It only shows; it never takes a touch. Its loops go on while it is hidden, until they are stopped or it
/// is destroyed.
class HintHand : public BasicEntity {
 public:
  COMPONENT(HintHand, BasicEntity, Click_Partic, hand_Tf, handSR, holdOnArea, arrow, clickPos0, clickPos1, clickPos2,
            rotate1, rotate2)
  METHODS(ClickHint, StopClickHint, ClickHint1, StopClickHint1, ClickHint2, StopClickHint2, HoldHint, StopHoldHint,
          StopAll)

  static constexpr float kPressSeconds = 0.3f;

  void InitAll() override;
  void OnDestroy() override;

  // Press and lift, of which the hints are made; a drag hint places the hand, presses, moves it and lifts.
  void HandsDown(float delayDown, bool showClickEffect);
  void HandsUp(float delayUp, std::function<void()> onUped = {});
  void HandsDown1(float delayDown, bool showClickEffect);
  void HandsUp1(float delayUp, std::function<void()> onUped = {});
  void HandsDown2(float delayDown, bool showClickEffect);
  void HandsUp2(float delayUp, std::function<void()> onUped = {});

  // The hints. A start while the same one runs is ignored.
  void ClickHint();
  /// The hand stays where it is, upright; the user hides it.
  void StopClickHint();
  void ClickHint1();
  void StopClickHint1();
  void ClickHint2();
  void StopClickHint2();
  void HoldHint();
  void StopHoldHint();
  /// Every hint stopped, and the hand hidden: what a user does when the player has done as shown.
  void StopAll();

  Ref<ParticleSystem> Click_Partic;
  Ref<Node> hand_Tf;
  Ref<SpriteRenderer> handSR;
  Ref<HoldOnArea> holdOnArea;
  Ref<SpriteRenderer> arrow;
  Vec3 clickPos0{2.4f, -2.53f, 0};
  Vec3 clickPos1{3.48f, 0.87f, 0};
  Vec3 clickPos2{-3.51f, 0.8f, 0};
  Vec3 rotate1{0, 0, 60};
  Vec3 rotate2{0, -180, 30};

  Tween handRotateTween;
  Routine clickCoro, clickCoro1, clickCoro2, holdCoro;

 private:
  void Press(Vec3 at, Vec3 from, Vec3 to, float delayDown, bool showClickEffect);
  void Lift(Vec3 from, Vec3 to, float delayUp, std::function<void()> onUped);
  void StopLoop(Routine& loop, Vec3 handAt);
  Task ClickLoop(int variant);
  Task HoldLoop();
  void SetArrowAlpha(float alpha);
};

}  // namespace tt
