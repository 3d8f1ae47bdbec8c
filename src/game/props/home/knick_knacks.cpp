#include "game/props/home/knick_knacks.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "game/core/enums/sound_type.h"

namespace tt {

DEFINE_TYPE(AdjustableClock);
DEFINE_TYPE(CamObj);
DEFINE_TYPE(ClickToggle);
DEFINE_TYPE(FrameObj);

namespace {

constexpr float kFirstSwingSeconds = 0.3f, kSwingSeconds = 0.5f;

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

}  // namespace tt
