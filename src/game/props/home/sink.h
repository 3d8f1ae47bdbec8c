#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/toys.h"
#include "game/props/home/running_sound.h"
#include "game/vessels/vessel.h"

namespace tt {

class Collider;
class MyCollButton;

/// A sink. Its tap fills the basin, and any empty cup that stays under it for half a second.
class WashVegTub : public Component {
 public:
  COMPONENT(WashVegTub, Component, switcher, dropWater, fillWater, fillRange, fillTime, water_Coll, waterName,
            waterAudio, isPuring)

  void Start() override;
  void OnEnable() override { running.Resume(); }
  void OnDisable() override { running.Suspend(); }
  void OnTouched();

  Ref<MyCollButton> switcher;
  /// The stream and the water in the basin, which grow by their y scale.
  Ref<Node> dropWater, fillWater;
  /// The y scale of the empty basin, and of the full one.
  Vec2 fillRange{0.29f, 1};
  float fillTime = 2;
  /// Where the stream falls.
  Ref<Collider> water_Coll;
  std::string waterName;
  SoundType waterAudio{};
  /// Whether the tap is open.
  bool isPuring = false;

 private:
  void MoveLevel(float level, float delay);
  Task FillCups();

  RunningSound running;
  Routine filling;
};

/// A spout that fills a cup set down under it, on `parVessel`. Its child "drop" is the stream.
class JuiceCup : public Vessel {
 public:
  COMPONENT(JuiceCup, Vessel, waterName, parVessel, waterSd)

  JuiceCup();
  void InitAll() override;

  std::string waterName;
  Ref<Vessel> parVessel;
  SoundType waterSd = SoundType::cat_waterstream;

 private:
  void Serve(Goods& goods);
  void Pour();

  Ref<Node> drop;
};

/// A teapot that is only for show.
class TeaPot : public Toys {
 public:
  COMPONENT(TeaPot, Toys)
};

}  // namespace tt
