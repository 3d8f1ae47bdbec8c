#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class ParticleSystem;
class Template;

/// A tap turns its particles on, with a sound, and the next turns them off.
class ClickPlayEffect : public MyCollButton {
 public:
  COMPONENT(ClickPlayEffect, MyCollButton, par, soundType, isPlay)

  void Start() override;
  virtual void ChangeParStates();
  virtual void OnClick();

 protected:
  Ref<ParticleSystem> par;
  SoundType soundType{};
  bool isPlay = false;
};

/// Speaks when a finger comes down on its collider, whatever else takes that touch.
class ClickPlayVoice : public Component {
 public:
  COMPONENT(ClickPlayVoice, Component, ignoreUI, canPlayVoice, isLimitTimes, soundType)

  void Start() override;
  virtual void OnTouchDown(Vec2 touchPos);
  virtual bool IsHitUI(Vec2 screenPos) const;
  virtual void OnClick();

  bool ignoreUI = false;
  bool canPlayVoice = true;
  /// It then speaks only the first three times, ever.
  bool isLimitTimes = true;
  SoundType soundType{};
};

/// Makes an effect at each tap.
class ClickToCreateEffect : public MyCollButton {
 public:
  COMPONENT(ClickToCreateEffect, MyCollButton, effect, createPoint, effectSeconds)

  void Start() override;

 private:
  std::shared_ptr<Template> effect;
  /// If empty, under the finger.
  Ref<Node> createPoint;
  /// Until it goes back to the pool.
  float effectSeconds = 2;
};

/// For a prop drawn as one picture, with nothing else to do at a tap: it wobbles, and all it holds with it, with a
/// sound. A second tap while it wobbles starts the wobble again from rest.
class TapWobble : public MyCollButton {
 public:
  COMPONENT(TapWobble, MyCollButton, target, soundType, angle, squash, seconds)

  TapWobble() { clickPlaySound = false; }
  void Start() override;

  /// Its own node unless set.
  Ref<Node> target;
  SoundType soundType = SoundType::boing;
  /// How far it swings, in degrees, and how much it squashes, as a share of its height.
  float angle = 5, squash = 0;
  float seconds = 0.5f;

 private:
  void Wobble();

  Tween swing, squeeze;
  Vec3 restAngles{0}, restScale{1};
};

}  // namespace tt
