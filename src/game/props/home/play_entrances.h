#pragma once

// Props that lead, behind the loading cover, to something played over the place.

#include <string>

#include "game/core/enums/shared_enums.h"
#include "game/core/enums/ui_panel_enum.h"
#include "game/touch/my_coll_button.h"

namespace tt {

/// A wardrobe or a mirror that opens a styling panel. The current character is found afterwards at its child
/// "charaPoint", if it has one.
class DressupPopEntrance : public MyCollButton {
 public:
  COMPONENT(DressupPopEntrance, MyCollButton, panelType, evtName)
  void InitAll() override;

  UIPanelEnum panelType = UIPanelEnum::UI_Dressup;
  /// The analytics event of a tap, if it has one.
  std::string evtName;

 private:
  void Enter();
};

/// A toy that starts a mini-game; with `None`, either of the two.
class MiniGameEntrance : public MyCollButton {
 public:
  COMPONENT(MiniGameEntrance, MyCollButton, gameType, evtName)
  void InitAll() override;

  /// Raised behind the cover. Each game listens for its own type, and builds itself.
  static Event<MiniGameType>& OnCreateGame();
  /// The game itself, or for `None` either of the two, by an even chance.
  static MiniGameType ChooseGame(MiniGameType asked);

  MiniGameType gameType = MiniGameType::None;
  std::string evtName;

 private:
  void Enter();
};

}  // namespace tt
