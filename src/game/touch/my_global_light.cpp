/*
 * Keeps two brightness values: endIntensity, the target that steps add to or take from, and the
 * light's own intensity, which fades towards it. Leaving a place resets both to full day, and
 * building the next one applies day or night and then announces it.
 */
#include "game/touch/my_global_light.h"

#include "engine/render/light.h"
#include "game/core/config/place_configs.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/my_global.h"

namespace tt {

DEFINE_TYPE(MyGlobalLight);

namespace {

constexpr float kStep = 0.07f;
constexpr float kStepsOfNight = 5;
constexpr float kMaxDark = 0.5f;
constexpr float kMaxDarkOnHub = 0.65f;
// This comes to 0.7. A night takes five steps of 0.07 from 1 and leaves 0.65, dark enough; one
// lamp lit then gives 0.72, which is not.
constexpr float kDarkEnoughToSleep = kMaxDark + 0.2f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void MyGlobalLight::OnCreate() {
  light2D = node().GetOrAdd<Light>();
  endIntensity = light2D->intensity;
  EventManager::Register(EventID::OnLoadingSaveDataDone, this, &MyGlobalLight::OnPlaceLeft);
  EventManager::Register(EventID::ApplyRoomData_Done, this, &MyGlobalLight::OnPlaceBuilt);
}

float MyGlobalLight::currentLightIntensity() const { return light2D->intensity; }

void MyGlobalLight::ChangeLight(bool addDark, float multiple) {
  const float darkest = MyGlobal::activeRoomType() == RoomNameType::SelectRoom ? kMaxDarkOnHub : kMaxDark;
  const float step = kStep * multiple;
  // Counts from the target, not from the light in mid-fade, so two quick steps down from 1 give
  // 0.93 and then 0.86.
  endIntensity = addDark ? std::max(endIntensity - step, darkest) : std::min(endIntensity + step, 1.f);
  ChangeIntensity(endIntensity);
}

void MyGlobalLight::ChangeSunLight(bool toNight) { ChangeLight(toNight, kStepsOfNight); }

void MyGlobalLight::ChangeIntensity(float v) {
  lightTwen.Kill();
  lightTwen =
      Tweens::Between(*this, light2D->intensity, v, kFadeSeconds, [this](float now) { light2D->intensity = now; });
}

void MyGlobalLight::ShowHideDarkImg(bool isShow) {
  lightTwen.Kill();
  light2D->intensity = isShow ? endIntensity : 1;
}

bool MyGlobalLight::IsForSleep() const { return endIntensity < kDarkEnoughToSleep; }

void MyGlobalLight::InitLight(bool toNight) {
  // Night is taken off whatever the target holds, so OnPlaceLeft must have reset it to 1 before.
  if (toNight) endIntensity -= kStep * kStepsOfNight;
  if (MyGlobal::activeRoomType() != RoomNameType::SelectRoom) endIntensity = std::max(endIntensity, kMaxDark);
  ChangeIntensity(endIntensity);
}

void MyGlobalLight::OnPlaceLeft() {
  endIntensity = 1;
  ShowHideDarkImg(true);
}

void MyGlobalLight::OnPlaceBuilt() {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(DontDestory::Instance().nextRoomName);
  const bool hasDaylight = row && row->haveDayLight;
  const bool isDay = !hasDaylight || SaveManager::DataInfo_Room().isDay;
  // Must come before InitLight, whose fade it would otherwise kill.
  ShowHideDarkImg(hasDaylight);
  InitLight(!isDay);
  constexpr bool kFromPlaceLoad = true;
  EventManager::Send(EventID::onChangeDayNight, isDay, kFromPlaceLoad);
}

}  // namespace tt
