#pragma once

#include "engine/core/event.h"
#include "game/core/enums/character_enums.h"

namespace tt {

class Orc;
struct RequestPosConfigModel;

/// A vessel in which a sick character is treated.
class IHospitalBed {
 public:
  virtual ~IHospitalBed() = default;
};

/// A tool that cures one sickness.
class ITreatTool {
 public:
  virtual ~ITreatTool() = default;
  virtual CharacterRequestType SickType() const = 0;
  virtual void ShowHintFun() = 0;
};

/// Where a tap on a request bubble leads. A route opens by itself as soon as the game has what it leads to:
///
///   eating, sleeping, washing, the toilet   a row of RequestPosConfig, written beside the prop in its place
///   dressing up, the salons, the phone      the panel's row
///   the hospital                            the place
///   playing, nails                          SetGame
namespace RequestRoutes {

bool CanBeMet(CharacterRequestType type);
/// Takes the player, and the character, to where its request is met.
void Follow(Orc& orc, CharacterRequestType type);

/// The spot in the active place, or else the character's own, or else anybody's; null when there is none.
const RequestPosConfigModel* FindSpot(int orcId, CharacterRequestType type);
/// Goes to the spot's place, and there takes the chosen character to the spot.
void RegisterJumpAndMove(const RequestPosConfigModel& spot);

/// What starts the mini-game that meets `Game` (it runs behind the loading overlay) or `Nail`.
void SetGame(CharacterRequestType type, Action start);

}  // namespace RequestRoutes

namespace MiNiEvent {
/// True when a treatment game opens, and false when it closes.
Event<bool>& MiNiGameCallback();
}  // namespace MiNiEvent

}  // namespace tt
