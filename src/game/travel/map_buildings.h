#pragma once

#include <vector>

#include "engine/core/args.h"
#include "engine/tween/tween.h"
#include "game/props/open_light.h"

namespace tt {

class Light;

/// A building that stretches now and then, and lights its windows at night. Its scale must be 1.
class MapBuilding : public Component {
 public:
  COMPONENT(MapBuilding, Component, lightType, max)

  void Start() override;

  /// 0 lights the windows one by one; anything else fades them in together.
  int lightType = 0;
  /// The lights' intensity at night.
  float max = 0.6f;

 private:
  void OnDayNightChanged(const Args& args);
  void FadeLights(float from, float to);
  Task LightOneByOne();
  Task Breathe();

  std::vector<Ref<Light>> lights;
  Tween lightTween;
  Routine lightCor;
};

/// A street lamp, whose lights shine at night.
class ExOpenLight : public OpenLight {
 public:
  COMPONENT(ExOpenLight, OpenLight)

  void InitAll() override;
  void Init_DoneData() override;
  void ChangeLight();

 private:
  std::vector<Ref<Light>> lights;
};

/// The train that shuttles between local x -1.89 and 17.3.
class Subway : public Component {
 public:
  COMPONENT(Subway, Component, range)

  void Start() override;

  /// It is drawn only inside this box of the world: left, bottom, right, top.
  Vec4 range{4.2f, 44, 32, 46};

 private:
  Task Shuttle();
};

}  // namespace tt
