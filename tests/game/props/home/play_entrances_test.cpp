#include "game/props/home/play_entrances.h"

#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "game/core/events/event_manager.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class PlayEntrances : public WholeGame {
 protected:
  template <class T>
  T& Stand() {
    Go(ByName<RoomNameType>("RabbitHouse1"));
    T& entrance = Node::Create("entrance", RoomBase::Instance()->node()).Add<T>();
    entrance.InitAll();
    return entrance;
  }
};

TEST_F(PlayEntrances, TheGameIsMadeUnderCoverAndTouchComesBack) {
  MiniGameEntrance& entrance = Stand<MiniGameEntrance>();
  std::vector<std::string> steps;
  MiniGameEntrance::OnCreateGame().Add(&entrance, [&](MiniGameType game) {
    steps.emplace_back(game != MiniGameType::None && Loading::IsShown() ? "made" : "made wrongly");
  });
  EventManager::Register(EventID::EnterMiniGame, &entrance, [&] { steps.emplace_back("entered"); });
  EventManager::Register(EventID::PopLoadingClosed, &entrance, [&] { steps.emplace_back("uncovered"); });
  entrance.onTouchClick();
  Settle();
  EXPECT_EQ(steps, (std::vector<std::string>{"made", "entered", "uncovered"}));
  EXPECT_TRUE(IsTouchOn());
}

TEST_F(PlayEntrances, ThePanelOpensAndTheCharacterWaitsAtThePoint) {
  DressupPopEntrance& entrance = Stand<DressupPopEntrance>();
  entrance.panelType = UIPanelEnum::UI_SettingAudio;
  Node::Create("charaPoint", entrance.node()).SetPosition({19, -4.5f, 0});
  entrance.onTouchClick();
  Settle();
  EXPECT_TRUE(GameUI::IsUIShowed(entrance.panelType));
  EXPECT_NEAR(OrcRoster::GetOrc(CharacterData::currentId)->pos().x, 19, 0.01f);
}

}  // namespace
}  // namespace tt
