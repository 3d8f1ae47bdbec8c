#pragma once

// The Valentine's Day greeting, offered in the town on that day.

#include "engine/core/time.h"
#include "game/shell/ui_base.h"

namespace tt {

class Button;

/// A heart-strewn card that wishes her a happy Valentine's Day, with a way to her furnished home.
class UI_Valentines : public UIBase {
 public:
  COMPONENT(UI_Valentines, UIBase, text)

  void InitAll() override;
  /// To the furnished home, and the card goes.
  void TryGoRoom();

  /// Offers the card at her first arrival in the town on 14 February, once on that day however often she comes back
  /// or restarts, but not during the first-run tutorial. The hub calls it once the camera has come to rest.
  static void OfferOnHubEntry();
  /// Whether the card is due at that moment, when it was last shown in `yearShown` (0 for never): on Valentine's Day
  /// of a year in which it has not been shown.
  static bool IsDue(const DateTime& now, int yearShown);

  Ref<Button> CloseBtn, OpenSceneBtn;
  /// The greeting; the card writes it itself.
  Ref<Node> text;
};

}  // namespace tt
