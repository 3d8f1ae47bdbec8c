#pragma once

#include "engine/tween/tween.h"
#include "game/core/mono_singleton.h"

namespace tt {

class Light;

/// How bright the place is, from 1 for full day. Night and lamps change it in steps.
class MyGlobalLight : public MonoSingleton<MyGlobalLight> {
 public:
  COMPONENT(MyGlobalLight, MonoSingleton, endIntensity)

  float currentLightIntensity() const;
  /// A lamp goes out or is lit; `multiple` is how many steps it is worth.
  void ChangeLight(bool addDark, float multiple = 1);
  void ChangeSunLight(bool toNight);
  /// Fades to `v` without forgetting how dark the place is.
  void ChangeIntensity(float v);
  /// At once: the place's darkness, or full light.
  void ShowHideDarkImg(bool isShow);
  bool IsForSleep() const;
  void InitLight(bool toNight);

  void OnCreate() override;

  /// The place's brightness once any fade has ended.
  float endIntensity = 1;

 private:
  void OnPlaceLeft();
  void OnPlaceBuilt();

  Ref<Light> light2D;
  Tween lightTwen;
};

}  // namespace tt
