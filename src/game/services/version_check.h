#pragma once

#include <string_view>
#include <vector>

#include "game/shell/ui_base.h"

namespace tt {

class Button;

/// Tells of a newer version and leads to the store. Its argument says whether the update is forced.
class UI_HintNewVersion : public UIBase {
 public:
  COMPONENT(UI_HintNewVersion, UIBase, laterBtn, confirmBtn)

  /// Two to four numbers that compare from the left, so that 1.2 is lower than 1.2.0. Throws for anything else.
  static std::vector<int> ParseVersion(std::string_view text);
  /// Asks the server, if one is set, and keeps a good answer in the player's record. `onStored` is told of that.
  static void CheckVersion(Action onStored = {});
  /// Opens the panel when the stored versions are higher than the installed one.
  static void HintNewVersion(std::string_view installed = InstalledVersion());
  static std::string_view InstalledVersion();

  void InitAll() override;
  void OnShow(const Args& args) override;

 private:
  Ref<Button> laterBtn;
  Ref<Button> confirmBtn;
};

}  // namespace tt
