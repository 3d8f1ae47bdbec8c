#pragma once

#include "engine/scene/component.h"
#include "game/places/hospital/treatment/treat_events.h"

namespace tt {

class Skeleton;

/// One treatment game of the close-up screen, on a child of the screen with its own hand, tools and targets below it.
///
/// The screen calls InitGameFun once, before the game is seen, and StartGameFun once, when the loading has closed. The
/// tools report each finished step through MiNiEvent::OverOneStep; after the last one the game calls OverGameFun, which
/// raises MiNiEvent::OverMiNiGame, and the screen closes two seconds later.
class BaseMiNiGame : public Component {
 public:
  COMPONENT(BaseMiNiGame, Component)

  /// Listens for finished steps. An override calls this first, then readies its hand and its own things.
  virtual void InitGameFun();
  /// `illRen` is the screen's large patient.
  virtual void StartGameFun(Ref<Skeleton> illRen);
  /// Plays the cure's fanfare. An override calls this first, then ends with the patient's happy pose.
  virtual void OverGameFun();
  /// Logs the step. An override calls this first, then moves on.
  virtual void OverOneStep(StepType theStep);
  void OnDestroy() override;

  /// The patient on the screen.
  Ref<Skeleton> theRen;

 protected:
  /// The happy ending that the cold and the red-eye games share: a cheer once, then the plain idle.
  void PlayCheer();
};

}  // namespace tt
