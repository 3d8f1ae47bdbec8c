#include "game/minigames/nail/nail_game.h"

#include <gtest/gtest.h>

#include "game/characters/character_request.h"
#include "game/characters/orc.h"
#include "game/characters/orc_roster.h"
#include "support/whole_game.h"

namespace tt {
namespace {

TEST(NailGame, CamerasWidenOnlyForScreensNarrowerThanTheDesign) {
  struct Case {
    int width, height;
    float size;
  };
  for (const Case& c : {Case{1920, 1080, 5.4f}, Case{2400, 1080, 5.4f}, Case{1024, 768, 7.2f}, Case{960, 540, 5.4f}}) {
    EXPECT_NEAR(NailGame::FitSize(c.width, c.height), c.size, 1e-4f) << c.width << "x" << c.height;
  }
}

class NailGameLooks : public WholeGame {
 protected:
  NailGameLooks() { Go(RoomNameType::CatHouse); }
  // Her record says she has nails, whose pictures no salon has written here.
  ExpectedError noPictures{"Nail doesnot exist"};
  static Orc& Her() { return *OrcRoster::GetOrSpawn(CharacterData::currentId); }
};

// Coming out with nails she cannot look at them in, she asks for things again at once, as she does without nails:
// nothing would ever end the wait for the look to finish.
TEST_F(NailGameLooks, SheAsksAgainAtOnceWhenTheLookCannotPlay) {
  Orc& her = Her();
  her.dataSource().makeData.nails = NailsSaved{};
  NailGame::LookAtNails(her, "no/such_look");
  EXPECT_FALSE(her.requestData().locked);
}

TEST_F(NailGameLooks, WithNailsSheAsksAgainOnlyOnceSheHasLookedAtThem) {
  Orc& her = Her();
  her.dataSource().makeData.nails = NailsSaved{};
  NailGame::LookAtNails(her);
  EXPECT_TRUE(her.requestData().locked);
  StepSeconds(3);
  EXPECT_FALSE(her.requestData().locked);
}

}  // namespace
}  // namespace tt
