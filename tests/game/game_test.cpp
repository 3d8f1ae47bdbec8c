#include "game/game.h"

#include "game/characters/character_data.h"
#include "game/core/active_place.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using GameRestart = WholeGame;

// What the last game played belongs to the data folder it was read from and to the place it stood in: a game started
// afresh on another folder starts with neither.
TEST_F(GameRestart, AGameStartedAgainOnAnotherFolderKeepsNothingOfTheLastOnesPlay) {
  Go(RoomNameType::CatHouse);
  CharacterData::currentData().makeData.nails = NailsSaved{};
  Game::Close();
  const TempFolder other;
  GameOptions options{.seed = 1};
  options.dataDir = other.Path().string();
  Game::Start(options);
  for (const auto& [id, record] : CharacterData::dataDict()) EXPECT_FALSE(record.makeData.nails) << id;
  EXPECT_EQ(ActivePlace::Get().roomType, RoomNameType::None);
  Game::Close();
}

}  // namespace
}  // namespace tt
