// Joins the opening and closing cut-scenes to the nail salon, which asks for each through a hook of its own.

#include "game/core/modules/module_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/menus/noob_guide.h"
#include "game/minigames/cutscenes/gardener_cat_end.h"
#include "game/minigames/cutscenes/gardener_cat_pre.h"
#include "game/minigames/nail/nail_game.h"

namespace tt {
namespace {

class SalonScenes : public IModule {
 public:
  MODULE(SalonScenes)

  void Start() override {
    // The first visit of a save opens on the cat's garden, and the spa begins as the cat walks in; later visits
    // begin at the spa, which the salon starts itself. One who plays as having finished the tutorial long ago (as
    // scripts do unless they ask for it) has had the opening too.
    NailGame::openingScene = [](NailGame& salon) {
      if (SaveManager::DataInfo().watchedSalonOpening || NoobGuideCtrl::isSkipped) return false;
      const Ref<NailGame> game = salon;
      GardenCat_Pre::OpenSalon(salon.node(), [game] {
        if (game) game->StartSpa();
      });
      return true;
    };
    // Every finished visit closes on the cat paying, taking tea and going; the salon closes as it walks away. Her
    // nails are saved before it plays, so the back button in the middle of it leaves her wearing them.
    NailGame::closingScene = [](NailGame& salon) {
      GardenerCat_End::Play(salon.node(), [] { NailGame::Quit(); });
      return true;
    };
  }
};

}  // namespace
}  // namespace tt
