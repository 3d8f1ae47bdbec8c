#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class SpriteRenderer;

/// The sky of a place: a tap on the sun brings night to the whole town, and one on the moon brings day. The place's
/// row needs `haveDayLight`. The horizon is at height 0 of the parent of `sun_Tf`.
class ChangeWeather : public BasicEntity {
 public:
  COMPONENT(ChangeWeather, BasicEntity, day, night, day_Objs, night_Objs, haveSunMoon, sun_Obj, moon_Obj, sun_Tf)
  METHODS(ChangeDay)

  void InitAll() override;
  /// Shows a state at once and in silence.
  void ChangeDay_Init(bool isDay);

  virtual void InitDay();
  virtual void ChangeDay();
  virtual void ChangeDayNightObj(bool isDay);
  virtual void ChangeSunMoon(bool isSun);
  /// One body sets on the left, and the other rises on the right.
  virtual void SunDown(bool isSun);

  /// Faded into one another.
  std::vector<Ref<SpriteRenderer>> day, night;
  /// Switched.
  std::vector<Ref<Node>> day_Objs, night_Objs;
  /// Without them, the MyCollButton on this node takes the tap.
  bool haveSunMoon = true;
  Ref<Node> sun_Obj, moon_Obj;
  /// Carries both, and a Sun_Btn.
  Ref<Node> sun_Tf;
  /// Whether it is day, and whether the place is only being set up.
  Event<bool, bool> onChangeDayNight;

 private:
  void Rise(bool isSun);

  Vec3 sunStartPos{0};
  bool isFinished = true;
};

/// The sun or moon, which cannot be tapped through the wall in front of it.
class Sun_Btn : public MyCollButton {
 public:
  COMPONENT(Sun_Btn, MyCollButton, wallcoll2D)

  void Start() override;
  void MouseClick();

  Ref<Collider> wallcoll2D;
  Event<> onClickSun;
};

/// Clouds that grey at night.
class DayNightCloudEff : public Component {
 public:
  COMPONENT(DayNightCloudEff, Component, changeWeather, dayCloudColor, nightCloudColor)

  /// Not Start, which can come after the sky has been set up.
  void OnCreate() override;
  void OnChangeDayNight(bool isDay, bool isInit);

  Ref<ChangeWeather> changeWeather;
  Color dayCloudColor{235 / 255.f, 254 / 255.f, 254 / 255.f, 1};
  Color nightCloudColor{155 / 255.f, 171 / 255.f, 183 / 255.f, 1};

 private:
  Ref<ParticleSystem> ps;
  Tween colorTween;
};

/// Shows a sky for as long as it is itself enabled.
class SceneWeather : public Component {
 public:
  COMPONENT(SceneWeather, Component, sky_Obj)

  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> sky_Obj;
};

}  // namespace tt
