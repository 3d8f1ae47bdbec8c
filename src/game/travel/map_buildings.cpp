/*
 * Gives the map its idle motions and its night lights. MapBuilding and ExOpenLight collect the
 * lights below their node once, set them by the saved isDay, and change them again on
 * onChangeDayNight. MapBuilding then goes by the event's own flag, while ExOpenLight reads the
 * saved one again. Subway listens to no event and just runs an endless routine.
 */
#include "game/travel/map_buildings.h"

#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(MapBuilding);
DEFINE_TYPE(ExOpenLight);
DEFINE_TYPE(Subway);

namespace {

void SetIntensity(const std::vector<Ref<Light>>& lights, float intensity) {
  for (const Ref<Light>& light : lights) light->intensity = intensity;
}

}  // namespace

void MapBuilding::Start() {
  lights = node().GetAllBelow<Light>(Search::All);
  StartRoutine(Breathe());
  EventManager::Register(EventID::onChangeDayNight, this, &MapBuilding::OnDayNightChanged);
  SetIntensity(lights, SaveManager::DataInfo_Room().isDay ? 0 : max);
}

Task MapBuilding::Breathe() {
  constexpr Vec3 kStretched{0.95f, 1.15f, 1};
  constexpr float kSeconds = 0.3f;
  for (;;) {
    // A fresh random wait in each round keeps neighbouring buildings from stretching in step.
    co_await Seconds(Random::Range(1.f, 3.f));
    co_await Tweens::Scale(node(), kStretched, kSeconds);
    // The way back goes to an absolute 1, not to a remembered scale.
    co_await Tweens::Scale(node(), 1, kSeconds);
  }
}

void MapBuilding::OnDayNightChanged(const Args& args) {
  // An effect from the last change may still be running, and would go on writing its intensities
  // over the new ones.
  lightTween.Kill();
  lightCor.Stop();
  if (args.Get<bool>(0)) {
    FadeLights(1, 0);
  } else if (lightType == 0) {
    lightCor = StartRoutine(LightOneByOne());
  } else {
    FadeLights(0, max);
  }
}

void MapBuilding::FadeLights(float from, float to) {
  constexpr float kSeconds = 1;
  lightTween = Tweens::Between(*this, from, to, kSeconds, [this](float now) { SetIntensity(lights, now); });
}

// With four lights, the last comes on 0.45 seconds after the first.
Task MapBuilding::LightOneByOne() {
  constexpr float kSecondsApart = 0.15f;
  for (const Ref<Light>& light : lights) {
    light->intensity = max;
    co_await Seconds(kSecondsApart);
  }
}

void ExOpenLight::InitAll() {
  Base::InitAll();
  lights = node().GetAllBelow<Light>(Search::All);
  EventManager::Register(EventID::onChangeDayNight, this, &ExOpenLight::ChangeLight);
}

void ExOpenLight::Init_DoneData() {
  Base::Init_DoneData();
  // The event tells only of changes, so the lamp's first state is set here.
  ChangeLight();
}

void ExOpenLight::ChangeLight() { SetIntensity(lights, SaveManager::DataInfo_Room().isDay ? 0 : 1); }

void Subway::Start() {
  // The train gets a material of its own, so that the limits set on it do not reach other sprites.
  const MaterialPtr mat = Material::Create(kSpriteShader);
  mat->SetInt("_EnableLimited", 1);
  mat->SetVector("_Range", range);
  node().Require<SpriteRenderer>().material = mat;
  StartRoutine(Shuttle());
}

Task Subway::Shuttle() {
  constexpr float kWest = -1.89f, kEast = 17.3f;
  constexpr float kRideSeconds = 4, kStopSeconds = 6;
  SetLocalPosX(node(), kWest);
  // The first ride goes east. A full round takes 2 * (4 + 6) = 20 seconds.
  for (bool isEastbound = true;; isEastbound = !isEastbound) {
    co_await Tweens::LocalMoveX(node(), isEastbound ? kEast : kWest, kRideSeconds).SetEase(Ease::Linear);
    co_await Seconds(kStopSeconds);
  }
}

}  // namespace tt
