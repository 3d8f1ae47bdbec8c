#pragma once

#include "engine/scene/component.h"
#include "game/places/hospital/treatment/treat_events.h"

namespace tt {

class HospitalMiniGameTool;
class Orc;

/// For scripts in any place: opens the treatment screen over the view for the chosen character, as the hospital does,
/// and closes it when asked, curing the patient if the game was played to its end. It moves itself into the place.
class TreatmentTestHost : public Component, public IHospitalGameHost {
 public:
  COMPONENT(TreatmentTestHost, Component)
  METHODS(Open)

  void Start() override;
  /// `type` is a TreatSickType.
  void Open(int type);
  void HideHospitalGameFun() override;

 private:
  /// Leaving the place with the screen open ends its play time, as the hospital does.
  void OnLeaving(const Args& args);

  Ref<HospitalMiniGameTool> screen;
  Ref<Orc> patient;
  int treat = 0;
};

}  // namespace tt
