/*
 * Taps two kinds of entrance in a running room, one that leads to a small game and one that opens
 * a panel, and looks at what stands after everything has settled. The game entrance is judged by
 * the order of its events, which handlers write into a list. Its choice of game is a static
 * function and is tested without a room.
 */
#include "game/props/home/play_entrances.h"

#include "engine/core/random.h"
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
    // The room must be entered first, because the entrance is hung under whatever room
    // RoomBase::Instance() gives.
    Go(ByName<RoomNameType>("RabbitHouse1"));
    T& entrance = Node::Create("entrance", RoomBase::Instance()->node()).Add<T>();
    entrance.InitAll();
    return entrance;
  }
};

TEST_F(PlayEntrances, TheGameIsMadeUnderCoverAndTouchComesBack) {
  MiniGameEntrance& entrance = Stand<MiniGameEntrance>();
  std::vector<std::string> steps;
  // The cover is checked inside the handler, since by the time Settle returns it has gone. The
  // handlers hold steps by reference, so the list must outlive the events.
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

TEST(MiniGameEntranceChoice, ATypeGivesItsGameAndNoneGivesEitherByChance) {
  EXPECT_EQ(MiniGameEntrance::ChooseGame(MiniGameType::Cat), MiniGameType::Cat);
  EXPECT_EQ(MiniGameEntrance::ChooseGame(MiniGameType::Watermelon), MiniGameType::Watermelon);
  // A fixed seed makes the draws the same on each run. Of 200, between 51 and 149 must be Cat, a
  // wide band around the even share of 100.
  Random::Seed(7);
  int cats = 0;
  constexpr int kDraws = 200;
  for (int draw = 0; draw < kDraws; ++draw) {
    const MiniGameType game = MiniGameEntrance::ChooseGame(MiniGameType::None);
    // None asks for a draw and must never come out of one, so the test stops at the first that
    // does.
    ASSERT_NE(game, MiniGameType::None);
    cats += game == MiniGameType::Cat;
  }
  EXPECT_GT(cats, kDraws / 4);
  EXPECT_LT(cats, kDraws * 3 / 4);
}

TEST_F(PlayEntrances, ThePanelOpensAndTheCharacterWaitsAtThePoint) {
  DressupPopEntrance& entrance = Stand<DressupPopEntrance>();
  entrance.panelType = UIPanelEnum::UI_SettingAudio;
  // The point is a child found under the entrance, and has to be there before the tap that sends
  // the character to it.
  Node::Create("charaPoint", entrance.node()).SetPosition({19, -4.5f, 0});
  entrance.onTouchClick();
  Settle();
  EXPECT_TRUE(GameUI::IsUIShowed(entrance.panelType));
  EXPECT_NEAR(OrcRoster::GetOrc(CharacterData::currentId)->pos().x, 19, 0.01f);
}

}  // namespace
}  // namespace tt
