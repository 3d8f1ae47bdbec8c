#include "game/props/home/knick_knacks.h"

#include <cmath>
#include <utility>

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

namespace {

constexpr float kFirstSwingSeconds = 0.3f, kSwingSeconds = 0.5f;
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
