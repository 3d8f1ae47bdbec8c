#pragma once

#include <functional>

#include "game/shell/localization_key.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Label;

/// The game's one question: a message with a yes, a no or both.
/// Its arguments are the message, the mask of the buttons to show and, if anybody cares, a Callback.
class UI_AlertPanel : public UIBase {
 public:
  COMPONENT(UI_AlertPanel, UIBase)
  static constexpr int kCancel = 1;
  static constexpr int kOk = 2;
  /// Told which button was tapped, once the panel has been hidden.
  using Callback = std::function<void(int)>;

  /// Asks with both buttons, and calls `onOk` on a yes unless the owner has gone by then.
  static void Confirm(LocalizationKey question, const Object* owner, Action onOk);

  void InitAll() override;
  void OnShow(const Args& args) override;

 private:
  void Answer(int button);

  Ref<Button> okBtn;
  Ref<Button> closeBtn;
  Ref<Label> msgTxt;
  Callback callback;
};

}  // namespace tt
