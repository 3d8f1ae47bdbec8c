#pragma once

#include "engine/tween/tween.h"
#include "game/core/audio/sound.h"
#include "game/core/entity/effect.h"

namespace tt {

/// Stars that circle round a point.
class CircleStar : public Effect {
 public:
  COMPONENT(CircleStar, Effect)
  void InitAll() override;
  void SetRotateData(float range, float quarterDuration);

 private:
  Ref<Node> rotateTf, effPar;
  Tween rotateTween;
};

/// Stars that twinkle all over the screen.
class Effect_star_flicker_fullScreen : public Effect {
 public:
  COMPONENT(Effect_star_flicker_fullScreen, Effect)
  void InitCycle() override;
};

/// Plays particles and a sound whenever a finger comes down on its node.
class DownPlayEffect : public Component {
 public:
  COMPONENT(DownPlayEffect, Component, par, soundType)
  void Start() override;
  void PlayEffect();

  Ref<ParticleSystem> par;
  SoundType soundType{};
};

/// Keeps what is below it at its size in the world, whether it hangs in a place or in a panel measured in pixels.
class WorldSized : public Component {
 public:
  COMPONENT(WorldSized, Component)
  void LateUpdate() override;
};

/// Turns a node anticlockwise for ever.
Tween SpinByQuarters(Node& node, float quarterDuration);

}  // namespace tt
