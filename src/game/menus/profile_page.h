#pragma once

// The player's own page: her portrait, a pencil that opens the maker on her look, and, in the hub, the card that
// opens the page.

#include "engine/tasks/task.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class HintHand;
class RawImage;

/// Shows her portrait, drawing it first when there is none. Closing it by either button ends the tutorial.
class UIPlayerProfilePanel : public UIBase {
 public:
  COMPONENT(UIPlayerProfilePanel, UIBase, portrait, hintHand)
  METHODS(CloseBtnClick, EditBtnClick)

  void OnShow(const Args& args) override;
  void OnHide() override;

  void CloseBtnClick();
  /// Closes the page and opens the maker on her look; its finish stores the look again.
  void EditBtnClick();

  Ref<RawImage> portrait;
  Ref<HintHand> hintHand;

 private:
  Task ShowPortrait();
  void Leave();
};

/// The portrait in the hub's corner, which opens her page. The tutorial keeps it hidden until it ends.
class PlayerProfileCard : public Component {
 public:
  COMPONENT(PlayerProfileCard, Component, portrait)
  METHODS(Open)

  void Start() override;
  void Open();
  /// Puts the latest portrait on every card and page.
  static void Refresh();

  Ref<RawImage> portrait;

 private:
  void OnDoneLoading();
};

}  // namespace tt
