#include "game/minigames/fruit/cut_fruit_ctrl.h"

#include "game/core/modules/module_manager.h"
#include "game/props/home/play_entrances.h"
#include "game/services/analytics.h"

namespace tt {

DEFINE_TYPE(CutFruitCtrl);

namespace {

constexpr std::string_view kEnterEvent = "切西瓜进入", kExitEvent = "切西瓜退出";
const std::string kPlayTimeEvent = "切西瓜时长";

/// Starts the game when an entrance asks for it.
class CutFruitEntrance : public IModule {
 public:
  MODULE(CutFruitEntrance)

  void Start() override {
    MiniGameEntrance::OnCreateGame().Add(this, [](MiniGameType game) {
      if (game == MiniGameType::Watermelon) CutFruitCtrl::CreateCutFruit();
    });
  }
};

}  // namespace

void CutFruitCtrl::CreateCutFruit() { CreateGame(baseId_cutFruitMiniGame, kEnterEvent, kPlayTimeEvent); }

void CutFruitCtrl::CloseMiniGame() {
  if (IsClosing()) return;
  Base::CloseMiniGame();
  MyFlurry::LogEvent(kExitEvent);
  MyFlurry::EndTime(kPlayTimeEvent);
}

}  // namespace tt
