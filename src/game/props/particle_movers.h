#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tt {

class ParticleSystem;
class Vessel;
class CharaBodyVessel;
class Goods;

/// Draws the particles of its effect into `target` once they have come to rest, as pearls into a till, and puts the
/// effect away when the last one is gone. Enabling it again plays it again.
class ParMove : public Component {
 public:
  COMPONENT(ParMove, Component, target, speed, delayTime)
  METHODS(Play)

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { ParCanMove = false; }
  void Update() override;

  /// Plays the effect again, taking it out if it was put away.
  void Play();
  void SetTarget(Ref<Node> newTarget) { target = std::move(newTarget); }

  Ref<Node> target;
  float speed = 5;  ///< Share of the way a second.
  float delayTime = 1;
  bool ParCanMove = false;

 private:
  void Begin();

  Ref<ParticleSystem> par;
  Tween delay;
};

/// Two star emitters that sweep up either side of a character in mirrored zigzags, then stop emitting.
class PS_DressUpStar : public Component {
 public:
  COMPONENT(PS_DressUpStar, Component, autoPlay, halfDisX, disY, duration, xLoopTimes, lPs, rPs)
  METHODS(Play)

  void Start() override;
  void OnEnable() override;
  void Play();

  bool autoPlay = false;
  float halfDisX = 3;
  float disY = 8;
  float duration = 1;
  int xLoopTimes = 4;
  Ref<ParticleSystem> lPs, rPs;

 private:
  Sequence Sweep(ParticleSystem& emitter, float towardX);
  void Build();

  Sequence lSeq, rSeq;
};

/// A stage: a character who stands on it and is given a garment is swept up by the stars.
class DressUpStage : public Component {
 public:
  COMPONENT(DressUpStage, Component, stars)

  void Start() override;

  Ref<PS_DressUpStar> stars;

 private:
  void Watch(Goods& arrival);
  void Dressed(CharaBodyVessel& body);

  Ref<Vessel> floor;
  std::vector<Ref<CharaBodyVessel>> watched;
};

}  // namespace tt
