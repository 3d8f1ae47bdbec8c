/*
 * Animates a pointing hand that taps a spot or holds it down, and reports a finger resting on an
 * area. Each hint is an endless coroutine that calls a press, waits, calls a lift and waits again,
 * while the turning itself runs as a tween beside those waits. The loops share one hand and one
 * `handRotateTween`, so a new press or lift replaces the turn under way. A start is ignored while
 * its own routine handle is set, and the matching stop empties that handle.
 */
#include "game/props/hint_hand.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"

namespace tt {

DEFINE_TYPE(HoldOnArea);
DEFINE_TYPE(HintHand);

namespace {

const Vec3 kUpright{0, 0, 0};
/// The press of variant 0 turns the hand from this to upright.
const Vec3 kLifted{0, 0, -20};
/// Variants 1 and 2 turn by this much from their resting angles, the second one mirrored.
const Vec3 kPressTurn1{0, 0, -30};
const Vec3 kPressTurn2{0, 0, 30};

// Counted from the call of the press, not from its landing: 0.2 s of delay and 0.3 s of turning
// leave the hand down for about 0.5 s of it.
constexpr double kShowPressed = 1;
constexpr double kRest = 0.8;
constexpr double kPressDelay = 0.2;
constexpr double kGrowArrowSeconds = 0.5;
// Includes the 0.5 s of growth, so the arrow stands at full height for about 1.5 s.
constexpr double kShowArrow = 2;
constexpr float kArrowHeight = 1.3f;

}  // namespace

// The hold area

HoldOnArea::HoldOnArea() {
  ignoreUI = true;
  canMove = false;
  touchDownSoundType = SoundType::none;
}

void HoldOnArea::Start() {
  TouchItem::Start();
  onTouchDown.Add(this, [this] {
    isOverSend = false;
    touchDownTime = Time::RealNow();
  });
}

void HoldOnArea::OnTouchDrag() {
  // The time is checked only on drag calls, and exactly 0.2 s is still too early. `isOverSend`
  // then blocks further reports until the next touch down.
  if (Time::RealNow() - touchDownTime <= kHoldSeconds || isOverSend) return;
  isOverSend = true;
  // The callback is taken out before it runs, so one that sets `HoldCallback` anew from inside
  // does not have it wiped afterwards.
  if (const std::function<void()> report = std::exchange(HoldCallback, nullptr)) report();
}

// The hand

void HintHand::InitAll() {
  Base::InitAll();
  if (!hand_Tf) hand_Tf = node().Find("Hand");
  if (!Click_Partic) {
    if (const Ref<Node> effect = node().Find("ClickHint")) Click_Partic = effect->Get<ParticleSystem>();
  }
}

void HintHand::OnDestroy() {
  // The loops have no end of their own, so they are stopped here before the base tears down.
  for (Routine* loop : {&clickCoro, &clickCoro1, &clickCoro2, &holdCoro}) loop->Stop();
  handRotateTween.Kill();
  Base::OnDestroy();
}

void HintHand::Press(Vec3 at, Vec3 from, Vec3 to, float delayDown, bool showClickEffect) {
  handRotateTween.Kill();
  if (!hand_Tf) return;
  hand_Tf->SetLocalPosition(at);
  hand_Tf->SetActive(true);
  // Set at once rather than by the tween, so the hand already shows its starting angle during the
  // delay.
  hand_Tf->SetLocalAngles(from);
  handRotateTween = Tweens::LocalRotate(*hand_Tf, to, kPressSeconds)
                        .SetEase(Ease::InQuad)
                        .SetDelay(delayDown)
                        .OnComplete(this, [this, showClickEffect] {
                          if (showClickEffect && Click_Partic) Click_Partic->Play();
                        });
}

void HintHand::Lift(Vec3 from, Vec3 to, float delayUp, std::function<void()> onUped) {
  handRotateTween.Kill();
  if (!hand_Tf) return;
  hand_Tf->SetLocalAngles(from);
  handRotateTween = Tweens::LocalRotate(*hand_Tf, to, kPressSeconds)
                        .SetEase(Ease::OutQuad)
                        .SetDelay(delayUp)
                        .OnComplete(this, [onUped = std::move(onUped)] {
                          if (onUped) onUped();
                        });
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
  Press(clickPos0, kLifted, kUpright, delayDown, showClickEffect);
}
void HintHand::HandsUp(float delayUp, std::function<void()> onUped) {
  Lift(kUpright, kLifted, delayUp, std::move(onUped));
}
void HintHand::HandsDown1(float delayDown, bool showClickEffect) {
  // With the default `rotate1` the hand turns from 60 to 30 degrees about z, and `HandsUp1` goes
  // back over the same angles.
  Press(clickPos1, rotate1, rotate1 + kPressTurn1, delayDown, showClickEffect);
}
void HintHand::HandsUp1(float delayUp, std::function<void()> onUped) {
  Lift(rotate1 + kPressTurn1, rotate1, delayUp, std::move(onUped));
}
void HintHand::HandsDown2(float delayDown, bool showClickEffect) {
  Press(clickPos2, rotate2, rotate2 + kPressTurn2, delayDown, showClickEffect);
}
void HintHand::HandsUp2(float delayUp, std::function<void()> onUped) {
  Lift(rotate2 + kPressTurn2, rotate2, delayUp, std::move(onUped));
}

Task HintHand::ClickLoop(int variant) {
  for (;;) {
    if (variant == 0) {
      if (hand_Tf) hand_Tf->SetActive(true);
      HandsDown(kPressDelay, true);
    } else if (variant == 1) {
      HandsDown1(kPressDelay, true);
    } else {
      HandsDown2(kPressDelay, true);
    }
    co_await Seconds(kShowPressed);
    if (variant == 0) HandsUp(0);
    if (variant == 1) HandsUp1(0);
    if (variant == 2) HandsUp2(0);
    co_await Seconds(kRest);
  }
}

void HintHand::ClickHint() {
  if (!clickCoro) clickCoro = Routines::StartLasting(*this, ClickLoop(0));
}
void HintHand::ClickHint1() {
  if (!clickCoro1) clickCoro1 = Routines::StartLasting(*this, ClickLoop(1));
}
void HintHand::ClickHint2() {
  if (!clickCoro2) clickCoro2 = Routines::StartLasting(*this, ClickLoop(2));
}

void HintHand::StopLoop(Routine& loop, Vec3 handAt) {
  loop.Stop();
  // The start methods test for an empty handle, so this lets the hint be started again.
  loop = {};
  // A press still delayed or turning would otherwise move the hand after its loop has stopped.
  handRotateTween.Kill();
  if (!hand_Tf) return;
  hand_Tf->SetLocalPosition(handAt);
  hand_Tf->SetLocalAngles(kUpright);
}

void HintHand::StopClickHint() { StopLoop(clickCoro, hand_Tf ? hand_Tf->LocalPosition() : Vec3(0)); }
void HintHand::StopClickHint1() { StopLoop(clickCoro1, clickPos0); }
void HintHand::StopClickHint2() { StopLoop(clickCoro2, clickPos0); }

void HintHand::SetArrowAlpha(float alpha) {
  if (arrow) arrow->color.a = alpha;
}

Task HintHand::HoldLoop() {
  for (;;) {
    if (hand_Tf) hand_Tf->SetActive(true);
    HandsDown(kPressDelay, true);
    co_await Seconds(kShowPressed);
    SetArrowAlpha(1);
    if (arrow) {
      const Ref<SpriteRenderer> grown = arrow;
      const Vec2 from = grown->size;
      // The width stays and the height runs from its present value to 1.3: from 0, a share of 0.5
      // gives 0.65.
      Tweens::Between(*grown, 0, 1, kGrowArrowSeconds, [grown, from](float share) {
        grown->size = {from.x, from.y + (kArrowHeight - from.y) * share};
      }).SetEase(Ease::Linear);
    }
    co_await Seconds(kShowArrow);
    // Between rounds the arrow is hidden by its height, not its alpha, and the next growth starts
    // from 0.
    if (arrow) arrow->size.y = 0;
    HandsUp(0);
    co_await Seconds(kRest);
  }
}

void HintHand::HoldHint() {
  if (holdOnArea) holdOnArea->node().SetActive(true);
  if (!holdCoro) holdCoro = Routines::StartLasting(*this, HoldLoop());
}

void HintHand::StopHoldHint() {
  SetArrowAlpha(0);
  if (holdOnArea) holdOnArea->node().SetActive(false);
  StopLoop(holdCoro, hand_Tf ? hand_Tf->LocalPosition() : Vec3(0));
}

void HintHand::StopAll() {
  // The first two stops put the hand at `clickPos0` and the other two keep the place they find, so
  // it ends there, upright.
  StopClickHint1();
  StopClickHint2();
  StopHoldHint();
  StopClickHint();
  if (hand_Tf) hand_Tf->SetActive(false);
}

}  // namespace tt
