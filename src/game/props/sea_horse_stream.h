#pragma once

// The sea-horse stream: a ribbon of bubbles that swirls and fades when a sea horse is carried through it, and comes
// back three seconds later.

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace tt {

class ParticleSystem;

/// On the stream's particle system, whose node is named "HaiMaXian" and has a collider.
class SeaHorse_HaiMaXian : public Component {
 public:
  COMPONENT(SeaHorse_HaiMaXian, Component, strengthVal, colorVal, isClose)

  /// What its bubbles sway by at rest, and how long a swirl lasts before it settles.
  static constexpr float kRestStrength = 0.2f, kStepSeconds = 0.1f, kSettleSeconds = 3;

  void Start() override;
  /// A sea horse is carried through: it swirls and fades, unless it is doing so already.
  void SetEffect();
  /// Steps the swirl and the fading by these each 0.1 s while they run, and settles 3 s after they end.
  Task ChangeVal(float stVal, float coVal);
  void ResumeDefault();

  float strengthVal = 0, colorVal = 0;
  bool isClose = false;

 private:
  Ref<ParticleSystem> par;
  Routine swirling;
};

}  // namespace tt
