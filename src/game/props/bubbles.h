#pragma once

#include <functional>
#include <string>

#include "game/touch/my_coll_button.h"

namespace tt {

class Camera;
class ParticleSystem;
class Skeleton;

/// The layer on which a few bubbles rise from wherever the first finger comes down.
class TopClickbubble : public Component {
 public:
  COMPONENT(TopClickbubble, Component)

  /// The one in the scene, if there is one.
  static Ref<TopClickbubble> instance();

  void Start() override;
  void Update() override;
  void OnTouchDown(Vec2 screenPos);

  /// When set, says whether a point of the world gets bubbles.
  std::function<bool(Vec3)> canCreateBubbleFunc;

 private:
  /// The one below the layer; without one, the main camera is used.
  Ref<Camera> cam;
};

/// A big bubble that pops at a tap and swells again. Its skeleton's "animation" ends with it whole.
class Ho_PinkBubble : public MyCollButton {
 public:
  COMPONENT(Ho_PinkBubble, MyCollButton)

  void InitAll() override;

 private:
  void OnClick();

  Ref<Skeleton> skAnim;
};

/// A trail of particles, and a sound, for as long as a finger holds the thing on its node.
class DragPlayEffect : public Component {
 public:
  COMPONENT(DragPlayEffect, Component, part, playSound, SoundName)

  void Start() override;
  void OnDisable() override;
  void Play(bool withSound);
  void Stop();

  Ref<ParticleSystem> part;
  SoundType playSound{};
  /// A sound by its name, which replaces `playSound` at the start unless it is "none".
  std::string SoundName = "none";

 private:
  int audioId = kNoSound;
  float playRateOverTime = 0, playRateOverDistance = 0;
  Routine trailStart;
};

}  // namespace tt
