// The ways into the cat-ball game: an entrance in a home that asks for it (or for either game), and a character's
// play bubble, which opens one of the two games and is met when the child closes it.

#include <optional>
#include <utility>

#include "game/characters/character_data.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/characters/request_routes.h"
#include "game/core/modules/module_manager.h"
#include "game/minigames/merge_cat/merge_cat_ctrl.h"
#include "game/props/home/play_entrances.h"

namespace tt {

namespace {

class MergeCatRoutes : public IModule {
 public:
  MODULE(MergeCatRoutes)

  void Start() override {
    MiniGameEntrance::OnCreateGame().Add(this, [](MiniGameType game) {
      if (game == MiniGameType::Cat) MergeCatCtrl::CreateMergeCat();
    });
    RequestRoutes::SetGame(CharacterRequestType::Game, [this] { OpenForAsker(); });
    MiniGameCtrl::onCloseMiniGame().Add(this, [this] { MeetAsker(); });
  }

 private:
  /// The bubble was tapped by the character who asked, who is the chosen one now.
  void OpenForAsker() {
    asker = CharacterData::currentId;
    MiniGameEntrance::OnCreateGame()(MiniGameEntrance::ChooseGame(MiniGameType::None));
  }

  /// However the game went, having played is what she asked for. A restart keeps the same asker until the close.
  void MeetAsker() {
    const std::optional<int> met = std::exchange(asker, std::nullopt);
    if (!met) return;
    if (const Ref<Orc> orc = OrcRoster::GetOrc(*met)) orc->MeetRequest(CharacterRequestType::Game);
  }

  std::optional<int> asker;
};

}  // namespace

}  // namespace tt
