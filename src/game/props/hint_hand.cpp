#include "game/props/hint_hand.h"

namespace tt {

DEFINE_TYPE(HintHand);

namespace {

constexpr float kHeldSeconds = 1, kRestSeconds = 0.8f, kFirstPressDelay = 0.2f;
constexpr float kPopScale = 1.6f;

}  // namespace

void HintHand::Start() {
  hand_Tf = node().FindDeep("Hand");
  Click_Partic = node().FindDeep("ClickHint");
  if (Click_Partic) Click_Partic->SetActive(false);
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
  handRotateTween.Kill();
  if (!hand_Tf) return;
  hand_Tf->SetLocalPosition(clickPos0);
  hand_Tf->SetActive(true);
  hand_Tf->SetLocalAngles(kLifted);
  handRotateTween = Tweens::LocalRotate(*hand_Tf, Vec3(0), kPressSeconds).SetDelay(delayDown).SetEase(Ease::InQuad);
  if (showClickEffect) handRotateTween.OnComplete(this, [this] { PopEffect(); });
}

void HintHand::HandsUp(float delayUp, Action onUped) {
  handRotateTween.Kill();
  if (!hand_Tf) return;
  hand_Tf->SetLocalAngles(Vec3(0));
  handRotateTween = Tweens::LocalRotate(*hand_Tf, kLifted, kPressSeconds).SetDelay(delayUp).SetEase(Ease::OutQuad);
  if (onUped) handRotateTween.OnComplete(this, std::move(onUped));
}

void HintHand::ClickHint() {
  if (!clickCoro) clickCoro = StartRoutine(ClickLoop());
}

void HintHand::StopClickHint() {
  clickCoro.Stop();
  clickCoro = {};
  handRotateTween.Kill();
  if (hand_Tf) hand_Tf->SetLocalAngles(Vec3(0));
}

Task HintHand::ClickLoop() {
  while (true) {
    HandsDown(kFirstPressDelay, true);
    co_await Seconds(kHeldSeconds);
    HandsUp(0);
    co_await Seconds(kRestSeconds);
  }
}

void HintHand::PopEffect() {
  if (!Click_Partic) return;
  // A ring that grows from the fingertip as it fades.
  Click_Partic->SetActive(true);
  Click_Partic->SetLocalScale(Vec3(0.5f));
  Tweens::Kill(*Click_Partic);
  Tweens::Scale(*Click_Partic, kPopScale, kPressSeconds).OnComplete(this, [this] {
    if (Click_Partic) Click_Partic->SetActive(false);
  });
}

}  // namespace tt
