#pragma once

#include <functional>

#include "game/shell/ui_base.h"

namespace tt {

/// Asks whether to put every place back as it was on the first visit. It is the title's question, and goes when the
/// title does: the reset takes the drawers away until the next change of place, which from the title comes at once.
class UI_ResetRoom : public UIBase {
 public:
  COMPONENT(UI_ResetRoom, UIBase)
  METHODS(Confirm)

  void InitAll() override;

 private:
  void Confirm();
};

/// Asks whether to erase all progress. Seven taps on its two unseen corners share the logs, for support.
/// Its argument is a Callback.
class UI_ConfirmDelAccPanel : public UIBase {
 public:
  COMPONENT(UI_ConfirmDelAccPanel, UIBase)
  METHODS(Answer, EnterCode)

  /// Told whether the player agreed, once the panel has been hidden.
  using Callback = std::function<void(bool)>;

  void OnShow(const Args& args) override;
  void OnHide() override;

 private:
  void Answer(bool isConfirmed);
  /// 1 for the left corner, 2 for the right.
  void EnterCode(int corner);

  Callback onConfirm;
  /// How many taps of the code have been right so far.
  size_t runCodes = 0;
  double startCodeTime = 0;
};

}  // namespace tt
