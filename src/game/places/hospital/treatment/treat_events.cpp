/*
 * Turns a sickness into its treatment and holds the events that tools, games, hand and screen
 * share. Each event is a static inside its function: it is made at the first call, whoever calls
 * first, and every caller gets the same one.
 */
#include "game/places/hospital/treatment/treat_events.h"

namespace tt {

TreatSickType TreatmentFor(CharacterRequestType sickness) {
  switch (sickness) {
    case CharacterRequestType::Sick_Wound:
      return TreatSickType::wound;
    case CharacterRequestType::Sick_Cold:
      return TreatSickType::cold;
    case CharacterRequestType::Sick_RedEye:
      return TreatSickType::redEye;
    default:
      return TreatSickType::none;
  }
}

Event<TreatSickType>& MiNiEvent::OverMiNiGame() {
  static Event<TreatSickType> event;
  return event;
}

Event<StepType>& MiNiEvent::OverOneStep() {
  static Event<StepType> event;
  return event;
}

Event<bool>& MiNiEvent::SetShouGroupHint() {
  static Event<bool> event;
  return event;
}

Event<>& MiNiEvent::HideHandGroup() {
  static Event<> event;
  return event;
}

}  // namespace tt
