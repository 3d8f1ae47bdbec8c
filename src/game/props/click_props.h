#pragma once

#include <memory>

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

}  // namespace tt
