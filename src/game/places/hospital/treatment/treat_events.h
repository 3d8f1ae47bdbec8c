#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "game/characters/request_routes.h"

namespace tt {

/// Which treatment the close-up screen plays. The board's tools hand over Sick_Wound, Sick_Cold and Sick_RedEye, which
/// are 1, 2 and 3 here.
ENUM(TreatSickType, none, wound, cold, redEye);

/// One step of a treatment. A hand's slot for the step's tool is named like its member.
ENUM(StepType, redEye_yanyaoshui, wound_niezi, wound_mabu, wound_mianbang, wound_chuangketie, cold_cabiti, cold_tiwenji,
     cold_jiangwen, cold_suibing, cold_chiyao, cold_heshui);

/// The treatment screen that goes with a sickness the board knows; none for anything else.
TreatSickType TreatmentFor(CharacterRequestType sickness);

/// How the tools, the games, the hand and the screen talk. Each handler dies with its owner, and the owners also take
/// theirs off when they go.
namespace MiNiEvent {
/// A game has ended.
Event<TreatSickType>& OverMiNiGame();
/// A tool has done its step.
Event<StepType>& OverOneStep();
/// True: the hand has come in and may wiggle. False: a tool has been taken.
Event<bool>& SetShouGroupHint();
/// A finger has taken the tool: its hand goes.
Event<>& HideHandGroup();
}  // namespace MiNiEvent

/// What the place that opens the treatment screen does for it: the screen asks it to close, two seconds after a game
/// ends. The hospital implements it on its root.
class IHospitalGameHost {
 public:
  virtual ~IHospitalGameHost() = default;
  virtual void HideHospitalGameFun() = 0;
};

}  // namespace tt
