#pragma once

// What stands round the start button.

#include "engine/tween/tween.h"
#include "game/menus/ui_handler.h"

namespace tt {

class Image;
class Skeleton;
class VideoPlayer;

/// The intro: a dive from the surface down to the town, with a button to skip it.
class St_StartVideo : public Component {
 public:
  COMPONENT(St_StartVideo, Component)

  void PlayAnim();
  void Start() override { InitAnim(); }

  /// When it has ended or was skipped.
  Event<> onAnimFin;

 private:
  void InitAnim();
  Task Play();
  void FinAnim(std::string_view eventName);

  Ref<VideoPlayer> videoPlayer;
  Ref<Skeleton> picture;
  Ref<UIHandler> skipBtn;
};

/// The button that erases all progress, after asking. A ring fills while it is held.
class St_ResetBtn : public UIHandler {
 public:
  COMPONENT(St_ResetBtn, UIHandler)
  void Start() override;

 private:
  void OnMouseDown();
  void OnMouseUp();
  void ResetGame();
  Tween FillTo(float amount, float seconds);

  Ref<Image> progressImg;
  Tween fillTween;
};

/// Lets two fingers make its node larger and smaller, within limits.
class ST_LeanPinchScaleClamp : public Component {
 public:
  COMPONENT(ST_LeanPinchScaleClamp, Component, clampScale, sensitivity, relative, damping)
  void Update() override;

  /// The least and the greatest scale.
  Vec2 clampScale{0.5f, 2};
  float sensitivity = 1;
  /// Whether it also moves, so that the point between the fingers stays between them.
  bool relative = false;
  /// How fast that move is made; a negative one makes it at once.
  float damping = -1;

 private:
  void Pinch(float ratio, Vec2 screenCentre);

  Vec3 remainingTranslation{0};
};

}  // namespace tt
