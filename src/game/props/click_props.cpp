/*
 * Ties a touch to a small answer: particles switched on and off, a spoken line, a short-lived
 * effect, or a wobble. Three of the components hook their own `onTouchClick` in `Start`, after the
 * base's `Start`. The voice instead listens to `TouchFrame` for every finger that comes down, and
 * tests its own collider and the UI itself.
 */
#include "game/props/click_props.h"

#include "engine/core/ordered_map.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/util/game_object_pool.h"
#include "game/menus/noob_guide.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(ClickPlayEffect);
DEFINE_TYPE(ClickPlayVoice);
DEFINE_TYPE(ClickToCreateEffect);
DEFINE_TYPE(TapWobble);

void ClickPlayEffect::Start() {
  Base::Start();
  onTouchClick.Add(this, &ClickPlayEffect::OnClick);
  // Brings the particles in line with the authored `isPlay`, without the sound, which belongs to a
  // tap alone.
  ChangeParStates();
}

void ClickPlayEffect::ChangeParStates() { isPlay ? par->Play() : par->Stop(); }

void ClickPlayEffect::OnClick() {
  // Flipped before the test, so the sound is heard only as the particles come on.
  isPlay = !isPlay;
  if (isPlay) PlaySound(soundType);
  ChangeParStates();
}

void ClickPlayVoice::Start() { TouchFrame::Instance().onTouchDown.Add(this, &ClickPlayVoice::OnTouchDown); }

void ClickPlayVoice::OnTouchDown(Vec2 touchPos) {
  // The collider is tested at a point in the world, the UI at the point on the screen, so both
  // forms are needed.
  const Vec2 point = SceneProperty::MainCam()->ScreenToWorld(touchPos);
  if (Contains(Physics::OverlapPointAll(point), node().Get<Collider>()) && !IsHitUI(touchPos)) OnClick();
}

bool ClickPlayVoice::IsHitUI(Vec2 screenPos) const { return !ignoreUI && IsPointerHitUI(screenPos); }

void ClickPlayVoice::OnClick() {
  if (!canPlayVoice || !NoobGuideCtrl::isFinAllNoobGuide) return;
  AudioManager& audio = AudioManager::Instance();
  isLimitTimes ? audio.PlayVoice_limitTimes(soundType) : audio.PlayVoice(soundType);
}

void ClickToCreateEffect::Start() {
  Base::Start();
  onTouchClick.Add(this, [this] {
    GameObjectPool& pool = GameObjectPool::Instance();
    // `createPoint` is read at each tap, so an effect appears where the point is by then.
    pool.MyDestory(pool.CreateObject(effect, createPoint ? createPoint->Position() : touchPos_W), effectSeconds);
  });
}

void TapWobble::Start() {
  Base::Start();
  if (!target) target = node();
  // The rest pose is read once, before any wobble; `Wobble` returns to it each time.
  restAngles = target->LocalAngles();
  restScale = target->LocalScale();
  onTouchClick.Add(this, &TapWobble::Wobble);
}

void TapWobble::Wobble() {
  constexpr int kSwingsASecond = 8;
  // Both tweens must stop before the pose is put back, or they would go on writing over it.
  // Without the reset, a tap in mid-swing would take the tilted pose as its rest.
  swing.Kill();
  squeeze.Kill();
  target->SetLocalAngles(restAngles);
  target->SetLocalScale(restScale);
  swing = Tweens::PunchRotation(*target, Vec3(0, 0, angle), seconds, kSwingsASecond);
  if (squash != 0) {
    // With a squash of 0.1 and a rest scale of (2, 2, 1) the punch is (0.2, -0.2, 0): a tenth
    // wider and a tenth lower.
    const Vec3 punch = restScale * Vec3(squash, -squash, 0);
    squeeze = Tweens::PunchScale(*target, punch, seconds, kSwingsASecond);
  }
  PlaySound(soundType);
}

}  // namespace tt
