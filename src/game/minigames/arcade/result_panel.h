#pragma once

// The board that ends an arcade game: this round's score and the best ever, and buttons to leave or play again.

#include "game/shell/ui_base.h"

namespace tt {

class Button;
class Label;
struct MyDataInfo;

/// The best score of each game, by its configuration id, kept with the player's data.
namespace MiniGameScores {

/// Takes `score` as the new best when it beats the kept one, and gives the best after it.
int Record(MyDataInfo& info, int gameId, int score);

}  // namespace MiniGameScores

class UI_MiniGameOverPanel : public UIBase {
 public:
  COMPONENT(UI_MiniGameOverPanel, UIBase)
  METHODS(CloseClick, RestartClick)

  void InitAll() override;
  void OnShow(const Args& args) override;

  void CloseClick();
  void RestartClick();

  Ref<Label> titleText, topScoreText, scoreText, topScoreNumText, scoreNumText;
  Ref<Button> closeBtn, restartBtn;
};

}  // namespace tt
