#pragma once

#include <string>

#include "game/places/hospital/treatment/base_mini_game.h"

namespace tt {

class MyCollButton;

/// A one-step treatment for a sickness whose own game is still to come: a tap on the big plaster cures the patient.
/// The screen then ends as after any game, so a child who opens it is never left stuck.
class StandInCureGame : public BaseMiNiGame {
 public:
  COMPONENT(StandInCureGame, BaseMiNiGame, cure, treats, sickAnim)

  void InitGameFun() override;
  void StartGameFun(Ref<Skeleton> illRen) override;
  void OverGameFun() override;

  /// What the child taps.
  Ref<MyCollButton> cure;
  /// The sickness that it stands in for, as its screen reports it ended.
  TreatSickType treats = TreatSickType::wound;
  /// What the patient plays until she is cured.
  std::string sickAnim;

 private:
  void Cure();
  /// Now and then the plaster bounces, so that a child sees what to tap.
  Task Beckon();
};

}  // namespace tt
