#include "game/minigames/arcade/test_create_mini_game.h"

#include "game/core/util/delay.h"
#include "game/minigames/arcade/mini_game_ctrl.h"
#include "game/props/home/play_entrances.h"
#include "game/shell/loading.h"

namespace tt {

DEFINE_TYPE(Test_CreateMiniGame);

void Test_CreateMiniGame::Start() {
  for (const Ref<MiniGameEntrance>& button : {mergeCatBtn, cutFruitBtn}) {
    if (!button) continue;
    // Each is an entrance of its own, so a game starts behind the loading cover as from a home.
    button->onClick.Add(this, [this] {
      ShowButtons(false);
      StartRoutine(ComeBackIfNothingStarted(), "ComeBack");
    });
  }
  MiniGameCtrl::onCloseMiniGame().Add(this, [this] { ShowButtons(true); });
}

void Test_CreateMiniGame::ShowButtons(bool shown) {
  for (const Ref<MiniGameEntrance>& button : {mergeCatBtn, cutFruitBtn}) {
    if (button) button->node().SetActive(shown);
  }
}

Task Test_CreateMiniGame::ComeBackIfNothingStarted() {
  // A game whose code is not in yet makes nothing behind the cover: the buttons must not stay away for ever.
  co_await NextFrame();
  co_await While(Loading::IsBusy);
  if (!MiniGameCtrl::instance) ShowButtons(true);
}

}  // namespace tt
