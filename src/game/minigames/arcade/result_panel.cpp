/*
 * Ends a round by recording and showing its score. InitAll looks the labels and buttons up by name
 * and wires the clicks, and a part that is not found is passed over. OnShow reads the score from
 * MiniGameCtrl::instance, which must therefore still be set when the panel opens, and the two
 * clicks then close or restart that same game.
 */
#include "game/minigames/arcade/result_panel.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/minigames/arcade/mini_game_ctrl.h"
#include "game/services/analytics.h"
#include "game/shell/game_ui.h"

namespace tt {

DEFINE_TYPE(UI_MiniGameOverPanel);

int MiniGameScores::Record(MyDataInfo& info, int gameId, int score) {
  // A reference into the player's data, so the assignment below is what records the score: with
  // 120 kept, 90 leaves 120 and 150 replaces it.
  int& best = info.miniGameTopScoreDic[gameId];
  best = std::max(best, score);
  return best;
}

namespace {

template <class T>
Ref<T> Part(Node& root, std::string_view name) {
  const Ref<Node> found = root.FindDeep(name);
  return found ? found->Get<T>() : Ref<T>();
}

void Write(const Ref<Label>& label, int number) {
  if (label) label->SetText(std::to_string(number));
}

}  // namespace

void UI_MiniGameOverPanel::InitAll() {
  Base::InitAll();
  Node& root = *panelTf;
  titleText = Part<Label>(root, "titleText");
  topScoreText = Part<Label>(root, "topScoreText");
  scoreText = Part<Label>(root, "scoreText");
  topScoreNumText = Part<Label>(root, "topScoreNum");
  scoreNumText = Part<Label>(root, "scoreNum");
  closeBtn = Part<Button>(root, "closeBtn");
  restartBtn = Part<Button>(root, "restartBtn");
  if (closeBtn) closeBtn->onClick.Add(this, &UI_MiniGameOverPanel::CloseClick);
  if (restartBtn) restartBtn->onClick.Add(this, &UI_MiniGameOverPanel::RestartClick);
}

void UI_MiniGameOverPanel::OnShow(const Args& args) {
  Base::OnShow(args);
  const Ref<MiniGameCtrl> game = MiniGameCtrl::instance;
  // Without a running game nothing is recorded or saved, and the number labels keep the text they
  // had.
  if (!game) return;
  const int score = game->totalScore;
  const int gameId = game->saveEntity().id().baseId;
  // Recorded before the save so that a new best is in what gets saved, and so that the best shown
  // is never below this round's score.
  const int best = MiniGameScores::Record(SaveManager::DataInfo(), gameId, score);
  SaveManager::SaveMyDataInfo();
  Write(scoreNumText, score);
  Write(topScoreNumText, best);
}

void UI_MiniGameOverPanel::CloseClick() {
  GameUI::HideUI(Ref<UIBase>(this));
  if (const Ref<MiniGameCtrl> game = MiniGameCtrl::instance) game->CloseMiniGame();
  MyFlurry::LogEvent("小游戏弹窗返回按钮的点击次数");
}

void UI_MiniGameOverPanel::RestartClick() {
  PlaySound(SoundType::restartMiniGame);
  // RestartGame puts a new game in `instance`; this local Ref still names the old one.
  if (const Ref<MiniGameCtrl> game = MiniGameCtrl::instance) game->RestartGame();
  GameUI::HideUI(Ref<UIBase>(this));
  MyFlurry::LogEvent("小游戏弹窗重完按钮的点击次数");
}

}  // namespace tt
