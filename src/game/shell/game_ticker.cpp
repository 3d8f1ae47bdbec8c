/*
 * Passes the length of each frame to the listeners of OnTick, except in a pause that is decided
 * afresh at every CloseLoading.
 */
#include "game/shell/game_ticker.h"

#include "engine/core/time.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(GameTicker);

void GameTicker::OnCreate() {
  EventManager::Register(EventID::CloseLoading, this,
                         [this] { tickPause = ActivePlace::Get().roomType == RoomNameType::Supermarket; });
}

void GameTicker::Update() {
  if (!tickPause) OnTick(Time::Delta());
}

}  // namespace tt
