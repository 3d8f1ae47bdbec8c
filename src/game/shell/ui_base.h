#pragma once

#include "engine/core/args.h"
#include "engine/tween/tween.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/enums/ui_panel_enum.h"

namespace tt {

/// The base of every panel: it pops in, slides out downwards, and goes back to the pool. Show and hide one through
/// GameUI. A panel finds its buttons in InitAll and reads its arguments in OnShow, calling the base first.
class UIBase : public BasicEntity {
 public:
  COMPONENT(UIBase, BasicEntity, panelTf)
  METHODS(Close)

  void InitAll() override;
  void InitCycle() override;
  virtual void OnShow(const Args& args);
  /// Starts the slide, during which the buttons are silent, and calls Hide at its end.
  virtual void OnHide();
  virtual void Hide();
  /// Has GameUI hide this panel; for a close button.
  void Close();

  UIPanelEnum panelType{};

 protected:
  /// The part that moves: the first descendant named "panel", unless the template names another.
  Ref<Node> panelTf;
  Vec3 panelDefScale{1};
  Tween panelScaleTween;
  Tween panelMoveYTween;
};

}  // namespace tt
