/*
 * Lets a tap on a prop run something behind the loading cover. InitAll hooks each prop's Enter to
 * the click event; Enter logs the analytics event if it has a name, then packs what it needs into
 * a closure for ShowPopupLoading. The wardrobe opens its panel itself, while the toy only raises
 * OnCreateGame.
 */
#include "game/props/home/play_entrances.h"

#include "engine/core/random.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(DressupPopEntrance);
DEFINE_TYPE(MiniGameEntrance);

void DressupPopEntrance::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &DressupPopEntrance::Enter);
}

void DressupPopEntrance::Enter() {
  if (!evtName.empty()) MyFlurry::LogEvent(evtName);
  // Panel and anchor are captured by value, so the closure reads no member of this prop when it
  // runs.
  const auto open = [panel = panelType, charaPoint = node().Find("charaPoint")] {
    GameUI::ShowUI_DisallowMultiple(panel);
    const Ref<Orc> orc = OrcRoster::GetOrc(CharacterData::currentId);
    if (charaPoint && orc) orc->DropAt(charaPoint->Position());
  };
  DontDestory::ShowPopupLoading(open, {}, true, false);
}

Event<MiniGameType>& MiniGameEntrance::OnCreateGame() {
  // Built on the first call, so listeners can register whatever the order of static
  // initialisation.
  static Event<MiniGameType> event;
  return event;
}

MiniGameType MiniGameEntrance::ChooseGame(MiniGameType asked) {
  if (asked != MiniGameType::None) return asked;
  return Random::Chance(0.5f) ? MiniGameType::Watermelon : MiniGameType::Cat;
}

void MiniGameEntrance::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &MiniGameEntrance::Enter);
}

void MiniGameEntrance::Enter() {
  if (!evtName.empty()) MyFlurry::LogEvent(evtName);
  // Drawn once, here, so that every listener hears the same game.
  const auto start = [game = ChooseGame(gameType)] {
    OnCreateGame()(game);
    EventManager::Send(EventID::EnterMiniGame);
  };
  // The game brings the view to itself: pulling the character into view as well would carry it off the game.
  DontDestory::ShowPopupLoading(
      start, [] { EventManager::Send(EventID::PopLoadingClosed); }, true, false);
}

}  // namespace tt
