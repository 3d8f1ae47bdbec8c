/*
 * Switches a place between day and night and keeps the choice in the room's save data. Setup
 * applies the saved state at once; a tap flips it, fading the pictures, toggling the objects and
 * sending the carrier of sun and moon down on the left and up again on the right. With a sun and
 * moon the tap arrives through Sun_Btn, which first rejects touches on the wall. Both paths raise
 * onChangeDayNight, whose second flag tells a listener such as the clouds whether to jump or to
 * fade.
 */
#include "game/props/day_night.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/my_global_light.h"

namespace tt {

DEFINE_TYPE(ChangeWeather);
DEFINE_TYPE(Sun_Btn);
DEFINE_TYPE(DayNightCloudEff);
DEFINE_TYPE(SceneWeather);

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSetX = -14, kSetSeconds = 1.2f;
constexpr float kRiseX = 12, kRiseSeconds = 1;

}  // namespace

void ChangeWeather::InitAll() {
  Base::InitAll();
  if (haveSunMoon) {
    // Read before anything moves the carrier, since Rise brings it back to this spot.
    sunStartPos = sun_Tf->LocalPosition();
    sun_Tf->Require<Sun_Btn>().onClickSun.Add(this, &ChangeWeather::ChangeDay);
  } else if (const Ref<MyCollButton> button = node().Get<MyCollButton>()) {
    button->onTouchClick.Add(this, &ChangeWeather::ChangeDay);
  }
  EventManager::Register(EventID::Init_Done, this, &ChangeWeather::InitDay);
}

void ChangeWeather::InitDay() { ChangeDay_Init(SaveManager::DataInfo_Room().isDay); }

void ChangeWeather::ChangeDay_Init(bool isDay) {
  if (haveSunMoon) ChangeSunMoon(isDay);
  for (const Ref<SpriteRenderer>& picture : day) picture->color.a = isDay ? 1 : 0;
  for (const Ref<SpriteRenderer>& picture : night) picture->color.a = isDay ? 0 : 1;
  ChangeDayNightObj(isDay);
  onChangeDayNight(isDay, true);
}

void ChangeWeather::ChangeDay() {
  // Drops taps until the one-second fade is over. Setting takes 1.2 seconds, so a tap can still
  // land in the last 0.2, before Rise has run.
  if (!std::exchange(isFinished, false)) return;
  const bool isDay = !SaveManager::DataInfo_Room().isDay;
  PlaySound(isDay ? SoundType::changeDay : SoundType::changeNight);
  if (haveSunMoon) SunDown(isDay);
  for (const Ref<SpriteRenderer>& picture : day) Tweens::Fade(*picture, isDay ? 1 : 0, kFadeSeconds);
  for (const Ref<SpriteRenderer>& picture : night) Tweens::Fade(*picture, isDay ? 0 : 1, kFadeSeconds);
  Tweens::After(*this, kFadeSeconds, [this] { isFinished = true; });
  ChangeDayNightObj(isDay);

  // Stored before the events go out, so a listener that reads the room's data finds the new state.
  SaveManager::DataInfo_Room().isDay = isDay;
  onChangeDayNight(isDay, false);
  EventManager::Send(EventID::onChangeDayNight, isDay, false);
  MyGlobalLight::Instance().ChangeSunLight(!isDay);
}

void ChangeWeather::ChangeDayNightObj(bool isDay) {
  for (const Ref<Node>& object : day_Objs) object->SetActive(isDay);
  for (const Ref<Node>& object : night_Objs) object->SetActive(!isDay);
}

void ChangeWeather::ChangeSunMoon(bool isSun) {
  sun_Obj->SetActive(isSun);
  moon_Obj->SetActive(!isSun);
}

void ChangeWeather::SunDown(bool isSun) {
  // A tap can catch the body just before it sets.
  Tweens::Kill(*sun_Tf);
  Tweens::LocalMoveX(*sun_Tf, kSetX, kSetSeconds).SetEase(Ease::Linear);
  // Eased against an even x, the path curves: after 0.6 seconds the body is halfway across but
  // just a quarter of the way down.
  Tweens::LocalMoveY(*sun_Tf, 0, kSetSeconds).SetEase(Ease::InQuad).OnComplete(this, [this, isSun] { Rise(isSun); });
}

void ChangeWeather::Rise(bool isSun) {
  sun_Tf->SetLocalPosition({kRiseX, 0, sun_Tf->LocalPosition().z});
  // No tap may land during the climb: SunDown would kill the very move whose completion turns the
  // collider on again.
  sun_Tf->Require<Collider>().SetEnabled(false);
  ChangeSunMoon(isSun);
  Tweens::LocalMoveX(*sun_Tf, sunStartPos.x, kRiseSeconds).SetEase(Ease::Linear);
  Tweens::LocalMoveY(*sun_Tf, sunStartPos.y, kRiseSeconds).OnComplete(this, [this] {
    sun_Tf->Require<Collider>().SetEnabled(true);
  });
}

void Sun_Btn::Start() {
  Base::Start();
  onTouchClick.Add(this, &Sun_Btn::MouseClick);
}

void Sun_Btn::MouseClick() {
  constexpr float kReach = 0.1f;
  // A short ray down from the touch point finds what lies under the finger; with no wall set,
  // every click passes.
  const std::vector<RayHit> hits = Physics::RaycastAll(touchPos_W, Physics::kDown, kReach);
  if (!wallcoll2D || std::ranges::count(hits, wallcoll2D, &RayHit::collider) == 0) onClickSun();
}

void DayNightCloudEff::OnCreate() {
  ps = node().Require<ParticleSystem>();
  changeWeather->onChangeDayNight.Add(this, &DayNightCloudEff::OnChangeDayNight);
}

void DayNightCloudEff::OnChangeDayNight(bool isDay, bool isInit) {
  // Killed before the current colour is read, so a change in mid-fade carries on from the shade on
  // screen.
  colorTween.Kill();
  const Color from = ps->colorOverLife, to = isDay ? dayCloudColor : nightCloudColor;
  if (isInit) {
    ps->colorOverLife = to;
    return;
  }
  colorTween = Tweens::Between(*this, 0.f, 1.f, kFadeSeconds,
                               [this, from, to](float share) { ps->colorOverLife = Lerp(from, to, share); });
}

void SceneWeather::OnEnable() { sky_Obj->SetActive(true); }

void SceneWeather::OnDisable() {
  if (sky_Obj) sky_Obj->SetActive(false);
}

}  // namespace tt
