#pragma once

// The seabed's own fish and water, on the shared floating water and fish (seabed_water.h): the narwhal, a puffer that
// floats, the surface under the waves, a vessel that refuses fish, the fish's glow by night, and the flying fish and
// gulls over the waves.

#include <string>

#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/goods/interaction.h"
#include "game/goods/toward.h"
#include "game/props/inter_toy.h"
#include "game/props/seabed_water.h"

namespace tt {

class Light;
class Skeleton;

/// What the seabed's ordinary vessels refuse, beside `HD_Fish`: its fish belong in the water.
class IHaiDiFish {
 public:
  virtual ~IHaiDiFish() = default;
};

/// The little narwhal: a fish like the others, with a horn.
class HD_Fish_Narwhal : public HD_Fish {
 public:
  COMPONENT(HD_Fish_Narwhal, HD_Fish)
};

/// The facing of a floating fish, saved with it.
struct HD_FloatFishSaveData : GoodsSaveData {
  RECORD(HD_FloatFishSaveData, GoodsSaveData, nowToward)
  int nowToward = kFacingRight;
};

/// A fish that floats where it is put and never swims off: a tap puffs it up.
class HD_FloatFish : public InterToy, public IHaiDiFish, public IToward, public IInterBanPreview {
 public:
  COMPONENT(HD_FloatFish, InterToy, nowToward, clickAnimName, clickSoundType)
  SAVED_AS(HD_FloatFish, HD_FloatFishSaveData)
  void SaveTo(HD_FloatFishSaveData& data) const { data.nowToward = nowToward; }
  void LoadFrom(const HD_FloatFishSaveData& data) { nowToward = data.nowToward; }

  void InitAll() override;
  void Init_DoneData() override;

  void SwitchToward(int toward) override;
  int GetNowToward() const override { return nowToward; }
  void OnInterBanPreviewTar(Goods&) override {}
  void OnInterBanPreview() override;

  int nowToward = kFacingRight;
  std::string clickAnimName;
  SoundType clickSoundType{};

 private:
  void OnClick();

  Ref<Node> baseTf;
  DragToward dragToward;
  Ref<Skeleton> skAnim;
  std::string defAnimName;
};

/// The water under the seabed's waves. Beside what all floating water does, a goods rebuilt in it floats again, its
/// own height under the surface; a fish that lands swims about where it landed; and a save in the middle of play, as
/// on a pause, lets everything float on from where it rests.
class HD_SeaSurface : public HD_FloatVessel {
 public:
  COMPONENT(HD_SeaSurface, HD_FloatVessel)

  void InitAll() override;
  void OnDele() override;
  void HowDoInVessel(Goods& goods, Vec3 dropPos) override;
  bool InitInVessel(Goods& goods) override;
  using Base::InitInVessel;

 private:
  void Float(Goods& goods, Vec3 rest);
  void SwimWhenSettled(Goods& goods, Vec3 rest);
};

/// A vessel of the seabed that takes anything but its fish.
class HD_Vessel : public Vessel {
 public:
  COMPONENT(HD_Vessel, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A fish's glow: dark by day and lit by night, fading over half a second when the hour changes.
class HD_FishLight : public Component {
 public:
  COMPONENT(HD_FishLight, Component)

  void Start() override;
  void OnDestroy() override;

 private:
  void OnChangeDayNight();

  Ref<Light> light;
  float shownIntensity = 0;
  Tween fade;
};

/// A fish that runs along the waves and now and then leaps out of them.
class HD_FlyFish : public Component {
 public:
  COMPONENT(HD_FlyFish, Component, speed, moveRange, jumpRange, jumpHeight)

  void Start() override;

  /// Units a second.
  float speed = 2;
  /// x: where a run ends; y: where it starts again. Local x.
  Vec2 moveRange{-10, 10};
  /// The local x span in which a leap may start.
  Vec2 jumpRange{-5, 5};
  float jumpHeight = 1.6f;

 private:
  Task Loop();
  Task RunTo(float x);
  void Jump();

  Tween moveTween;
};

/// A gull that crosses the sky, and crosses it again.
class HD_SeaGullFly : public Component {
 public:
  COMPONENT(HD_SeaGullFly, Component, moveRange, speedRange)

  void Start() override;

  /// x: where each crossing starts; y: where it ends. Local x.
  Vec2 moveRange{-20, 20};
  /// The slowest and the fastest, in units a second.
  Vec2 speedRange{1.5f, 2.5f};

 private:
  Task Fly();
};

}  // namespace tt
