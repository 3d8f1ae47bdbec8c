#pragma once

#include "game/shell/ui_base.h"

namespace tt {

/// The two switches, for the music and for the sounds, and for the parent a sign that the game is not being saved.
class UISettingAudio : public UIBase {
 public:
  COMPONENT(UISettingAudio, UIBase)

  void InitAll() override;
  void OnShow(const Args& args) override;
  void OnHide() override;

 private:
  void Toggle(bool& isMute);
  void ShowChecks();

  Ref<Node> musicCheck, soundCheck, unsavedSign;
};

}  // namespace tt
