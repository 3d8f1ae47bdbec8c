#pragma once

#include "engine/render/material.h"
#include "game/core/audio/sound.h"
#include "game/touch/my_coll_button.h"

namespace tt {

class Camera;
class ParticleSystem;

/// A mirror drawn by the mirror shader: its mesh shows what `ca` sees, turned left for right, in the shape of `mask`.
/// Scale its object to the glass, so that the camera's picture spans it. The camera gets a picture of the mask's size
/// to draw into unless it has one.
class Jingzi : public Component {
 public:
  COMPONENT(Jingzi, Component, ca, mask)
  void Start() override;
  void Update() override;

  Ref<Camera> ca;
  TexturePtr mask;
  MaterialPtr mat;
};

/// A tap switches its particles on, with `soundType`, and the next switches them off again. It starts as `isPlay`
/// says.
class ClickPlayEffect_WithHideShow : public MyCollButton {
 public:
  COMPONENT(ClickPlayEffect_WithHideShow, MyCollButton, par, soundType, isPlay)
  void Start() override;
  virtual void ChangeParStates();
  virtual void OnClick();

  Ref<ParticleSystem> par;
  SoundType soundType{};
  bool isPlay = false;
};

}  // namespace tt
