#include "game/props/home/knick_knacks.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(AdjustableClock);
DEFINE_TYPE(CamObj);
DEFINE_TYPE(ClickToggle);
DEFINE_TYPE(FrameObj);
DEFINE_TYPE(TevFYinxiang);
DEFINE_TYPE(ClickPlayRot);
DEFINE_TYPE(Floor_Clock);

namespace {

constexpr float kFirstSwingSeconds = 0.3f, kSwingSeconds = 0.5f;
// Each loop of a hand's turn goes another 30 degrees round, in so many seconds: the hour hand in an hour, the minute
// hand in five minutes, and the second hand in fifty seconds.
constexpr float kLoopDegrees = 30, kHourLoopSeconds = 3600, kMinuteLoopSeconds = 300, kSecondLoopSeconds = 50;
// The wiggle: a lean one way, two swings there and back, and home again.
constexpr float kLeanSeconds = 0.5f, kSwingOverSeconds = 0.5f, kHomeSeconds = 0.25f;

}  // namespace

void AdjustableClock::Start() {
  for (const Ref<MyCollButton>& hand : {h, m}) {
    // A finger on something that cannot move would pan the camera as well.
    hand->canMove = true;
    hand->onTouchDown.Add(this, [] { PlaySound(SoundType::tickTock); });
    hand->onTouchDragMoving.Add(this, [hand] { DoRotate(*hand); });
  }
}

void AdjustableClock::DoRotate(MyCollButton& hand) {
  const Vec3 toFinger = hand.touchPos_W - hand.node().Position();
  hand.node().SetLocalAngles({0, 0, glm::degrees(std::atan2(toFinger.y, toFinger.x))});
}

void Floor_Clock::OnEnable() {
  if (!hTf) hTf = node().FindDeep("h");
  if (!mTf) mTf = node().FindDeep("m");
  if (!sTf) sTf = node().FindDeep("s");
  const DateTime now = Calendar::Now();
  const auto turn = [this](const Ref<Node>& hand, float angle, float loopSeconds, Tween& tween) {
    if (!hand) return;
    angle += upAngle;
    tween.Kill();
    hand->SetLocalAngles({0, 0, angle});
    tween = Tweens::LocalRotate(*hand, {0, 0, angle - kLoopDegrees}, loopSeconds, Turn::Exact)
                .SetEase(Ease::Linear)
                .SetLoops(kLoopForever, LoopType::Incremental);
  };
  turn(sTf, -6.f * now.second, kSecondLoopSeconds, sRotatTween);
  turn(hTf, -(now.minute * 0.5f + (now.hour % 12) * 30.f), kHourLoopSeconds, hRotatTween);
  turn(mTf, -6.f * now.minute, kMinuteLoopSeconds, mRotatTween);
}

void Floor_Clock::OnDisable() {
  hRotatTween.Kill();
  mRotatTween.Kill();
  sRotatTween.Kill();
}

void CamObj::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &CamObj::Swing);
}

void CamObj::Swing() {
  Node& child = node().Child(0);
  Tweens::Kill(child);
  Tweens::LocalRotate(child, {0, 0, clickCount % 2 == 1 ? high : low},
                      clickCount == 0 ? kFirstSwingSeconds : kSwingSeconds);
  ++clickCount;
}

void ClickToggle::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &ClickToggle::Toggle);
}

void ClickToggle::Toggle() {
  for (const Ref<ParticleSystem>& particles : objs) particles->IsEmitting() ? particles->Stop() : particles->Play();
}

void TevFYinxiang::Start() {
  if (quan) quan->SetActive(show);
  if (collButton) collButton->onTouchClick.Add(this, &TevFYinxiang::PlayState);
  // Only the sound: the tap stays, so the speaker still answers once the board is closed or the game saved.
  EventManager::Register(EventID::SaveRoomData_Before, this, &TevFYinxiang::StopPlaying);
}

void TevFYinxiang::PlayState() {
  show = !show;
  if (!show) StopPlaying();
  if (quan) quan->SetActive(show);
}

void TevFYinxiang::StopPlaying() { StopSound(std::exchange(id, kNoSound)); }

void ClickPlayRot::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { StartRoutine(Wiggle()); });
}

Task ClickPlayRot::Wiggle() {
  canClick = false;
  co_await Tweens::LocalRotate(node(), {0, 0, -rot}, kLeanSeconds).SetEase(Ease::Linear);
  co_await Tweens::LocalRotate(node(), {0, 0, rot}, kSwingOverSeconds)
      .SetLoops(2, LoopType::Yoyo)
      .SetEase(Ease::Linear);
  co_await Tweens::LocalRotate(node(), {0, 0, 0}, kHomeSeconds).SetEase(Ease::Linear);
  canClick = true;
}

}  // namespace tt
