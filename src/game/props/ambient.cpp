/*
 * Plays small looping animations and one move that ends. Sprite flipping, object cycling and
 * blinking are routines that wait between steps, the swimmer is an endless tween sequence, and the
 * star advances in Update until it arrives.
 */
#include "game/props/ambient.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(MB_SwitchSRSprTime);
DEFINE_TYPE(SwitchObjTime);
DEFINE_TYPE(EyeBlink);
DEFINE_TYPE(Ho_DolphinSwim);
DEFINE_TYPE(Move_Star);

namespace {

constexpr float kBlinkSeconds = 0.2f;
/// One blink in this many follows the last without a pause.
constexpr int kDoubleBlinkOdds = 4;

constexpr float kDolphinTurnX = 66;
constexpr float kDolphinLapSeconds = 50;

}  // namespace

void MB_SwitchSRSprTime::OnLoaded() {
  if (!SR) SR = node().Require<SpriteRenderer>();
}

void MB_SwitchSRSprTime::StartAnim() {
  StopAnim();
  animCoro = Routines::StartLasting(*this, Flip());
}

void MB_SwitchSRSprTime::SwitchSpr(int sprIndex) {
  if (sprIndex < 0 || sprIndex >= std::ssize(sprs)) return;
  nowIndex = sprIndex;
  SR->sprite = sprs[nowIndex];
  // A running flip starts afresh, so the chosen sprite is shown for a full duration before the
  // next.
  if (animCoro) StartAnim();
}

Task MB_SwitchSRSprTime::Flip() {
  while (!sprs.empty()) {
    SR->sprite = sprs.at(nowIndex);
    // During the wait nowIndex is already the next sprite: with three, showing 2 leaves it at 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(sprs.size());
    co_await Seconds(duration);
  }
}

void SwitchObjTime::HideAllObjs() {
  for (const Ref<Node>& each : objs) {
    if (each) each->SetActive(false);
  }
}

Task SwitchObjTime::Cycle() {
  while (!objs.empty()) {
    HideAllObjs();
    if (const Ref<Node> shown = objs.at(nowIndex)) shown->SetActive(true);
    nowIndex = (nowIndex + 1) % static_cast<int>(objs.size());
    co_await Seconds(duration);
  }
}

void EyeBlink::OnEnable() {
  if (!eye_SR) eye_SR = node().Require<SpriteRenderer>();
  if (!openEye_Spr) openEye_Spr = eye_SR->sprite;
  // Disabling may have cut a blink short, so the eye is opened again.
  eye_SR->sprite = openEye_Spr;
  blinking = StartRoutine(Blink());
}

Task EyeBlink::Blink() {
  while (true) {
    if (Random::Range(0, kDoubleBlinkOdds) != 0) co_await Seconds(Random::Range(2.f, 4.f));
    eye_SR->sprite = closeEye_Spr;
    co_await Seconds(kBlinkSeconds);
    eye_SR->sprite = openEye_Spr;
    co_await Seconds(kBlinkSeconds);
  }
}

void Ho_DolphinSwim::Start() {
  const auto swimTo = [this](float x) {
    return Tweens::LocalMoveX(node(), x, kDolphinLapSeconds).SetEase(Ease::Linear);
  };
  // Both tweens are built now, before anything moves, so the way back ends at the x the node has
  // at Start. Each way takes 50 s.
  Sequence(*this)
      .Append(swimTo(kDolphinTurnX))
      .AppendCallback([this] { SetLocalScaleX(node(), -1); })
      .Append(swimTo(node().LocalPosition().x))
      .AppendCallback([this] { SetLocalScaleX(node(), 1); })
      .SetLoops(kLoopForever);
}

void Move_Star::Update() {
  if (!canMove || !target_Tf) return;
  const Vec3 target = target_Tf->Position();
  node().SetPosition(MoveTowards(node().Position(), target, speed * Time::Delta()));
  if (glm::distance(node().Position(), target) >= finishedDis) return;
  onMoveFinished();
  canMove = false;
  // Listeners serve one arrival: the next move needs canMove set and its listeners added anew,
  // after this call.
  onMoveFinished.Clear();
}

}  // namespace tt
