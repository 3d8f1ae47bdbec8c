#pragma once

#include "engine/core/reflect.h"
#include "game/core/enums/character_enums.h"

namespace tt {

/// The six needs of one of the player's characters, each from 0 to 100. Low is bad, but for the toilet.
struct CharacterPropData {
  FIELDS(Strength, hunger, needClean, useRestRoom, mood, health, speedMulti, id, sick)

  /// Where each need becomes pressing, and how it drifts in a second.
  static const CharacterPropData Threshold, ConsumeSpeed;
  /// Pauses everybody's needs.
  static inline bool locked = false;

  /// One frame's drift, which is slower for one who is in another place.
  void DoTick(float dt);
  void Consume(float dt);
  void Lock(bool b) { _lockSelf = b; }
  /// Refills the needs, saves the character list and chimes. For an actor, call Orc::MeetRequest.
  void SetRequestComplete(CharacterRequestType type);
  /// What it asks for as a patient: what it asked for before if the hospital can give it, or else a sickness.
  CharacterRequestType GetSick();

  float Strength = 40, hunger = 50, needClean = 45, useRestRoom = 0, mood = 60, health = 45;
  float speedMulti = 1;
  int id = 0;
  CharacterRequestType sick{};
  bool _lockSelf = false;
};

/// A wound, a cold or sore eyes.
constexpr bool IsSickness(CharacterRequestType type) {
  return type >= CharacterRequestType::Sick_Wound && type <= CharacterRequestType::Sick_RedEye;
}

/// A toy or a meal that a patient asks for.
constexpr bool IsPatientsWish(CharacterRequestType type) {
  return type >= CharacterRequestType::Hospital_Toy1 && type <= CharacterRequestType::Hospital_Eat;
}

/// The kind of toy that a patient's wish for a toy asks for; 0 for any other request.
int WishedToyId(CharacterRequestType wish);

}  // namespace tt
