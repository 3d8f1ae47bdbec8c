#pragma once

#include "engine/skeleton/skeleton.h"
#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/roles_switcher.h"
#include "game/core/events/event_manager.h"
#include "game/shell/game_ui.h"
#include "game/styling/styling_lists.h"
#include "game/styling/styling_panel.h"
#include "support/whole_game.h"

namespace tt {

/// The kitten in the test place, with a styling panel to open over it.
class StylingStage : public WholeGame {
 protected:
  StylingStage() {
    Go(RoomNameType::SCRoomTest);
    RolesSwitcher::DropOrc({1});
    OrcRoster::GetOrc(1)->SetAsSelected();
    EventManager::Register(EventID::DressupComplete, &Node::Create("listener"),
                           [this](const Args& args) { completed.push_back(args.Get<UIPanelEnum>(0)); });
  }
  ~StylingStage() override { CharacterData::Unload(); }

  /// Shows it, and waits until its preview is drawn and its first category chosen.
  template <class Panel>
  Ref<Panel> Open(UIPanelEnum type) {
    const Ref<Panel> panel = GameUI::ShowUI_DisallowMultiple(type).As<Panel>();
    StepSeconds(1.5);
    return panel;
  }
  static CategoryColumn& Column(StylingPanel& panel) {
    return panel.node().FindDeep("cates")->Require<CategoryColumn>();
  }
  static ItemList& List(StylingPanel& panel) { return panel.node().FindDeep("list")->Require<ItemList>(); }
  static void Leave(StylingPanel& panel) {
    panel.Back();
    Settle();
    StepSeconds(1);
  }
  static CharacterMakeData& Saved(int id = 1) { return CharacterData::Get(id).makeData; }

  std::vector<UIPanelEnum> completed;
};

}  // namespace tt
