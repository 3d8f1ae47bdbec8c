/*
 * Follows player-made characters in the cat house through arriving, being edited and leaving. The
 * saved makedChraList says who should be there, and each RingDoorbell has the room match it. Every
 * stage starts from the characters the previous one left, so the stages cannot be reordered.
 */
#include "game/places/cat_house/cat_room.h"

#include "game/characters/character.h"
#include "game/core/config/look_configs.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class CatRoomTest : public WholeGame {
 protected:
  static CharaLook Made(std::string_view looksLike, std::string name) {
    CharaLook look = DefCharaConfig::GetMakeCharaData(looksLike).value();
    look.charaName = std::move(name);
    return look;
  }
  // Steps 180 frames after the request, so that arrivals have come in and landed before anything
  // is checked.
  static void RingDoorbell() {
    RoomBase::GetInstance<CatRoom>()->SendMakeMermaid();
    StepFrames(180);
  }
  static std::vector<Ref<Character>> Named(std::string_view name) {
    std::vector<Ref<Character>> found;
    for (const Ref<Goods>& goods : MyGlobal::Instance().allChara) {
      const Ref<Character> character = goods.As<Character>();
      if (character && character->CurMakeData.charaName == name) found.push_back(character);
    }
    return found;
  }
};

TEST_F(CatRoomTest, MadeCharactersArriveChangeAndLeave) {
  Go(ByName<RoomNameType>("CatHouse"));
  StepFrames(120);
  const size_t residents = MyGlobal::Instance().allChara.size();
  std::vector<CharaLook>& made = SaveManager::DataInfo().makedChraList;
  made = {Made("npc_c10", "MakeCharacter_0"), Made("npc_c14", "MakeCharacter_1")};
  // Repeats the first entry, name included: three entries must still bring only two characters.
  made.push_back(made[0]);
  RingDoorbell();
  ASSERT_EQ(MyGlobal::Instance().allChara.size(), residents + 2);
  const Ref<Character> edited = Named("MakeCharacter_0").at(0), untouched = Named("MakeCharacter_1").at(0);
  EXPECT_EQ(edited->stuffData().belongTitle, BagBanTitleType::make);
  EXPECT_TRUE(edited->IsGrounded());

  // The edited one drops in again, and the other stays where the player put it.
  edited->SetPos({20, -4, -4});
  untouched->SetPos({22, -4, -4});
  made = {Made("npc_c11", "MakeCharacter_0"), made[1]};
  // Marks only the first entry as edited. The room lowers the flag once it has applied the change,
  // so the same edit is not pending at the next ring.
  made[0].isModifi = true;
  RingDoorbell();
  EXPECT_FALSE(made[0].isModifi);
  // Read through the reference taken before the edit, so the character already in the room must be
  // the one that changed.
  EXPECT_EQ(edited->CurMakeData.SkinOf(ClothesPartType::eye), made[0].SkinDict.at(ClothesPartType::eye));
  EXPECT_NEAR(edited->pos().x, 0, 0.01f);
  EXPECT_NEAR(edited->pos().y, -3.3f, 0.2f);
  EXPECT_EQ(untouched->pos().x, 22);

  made.clear();
  RingDoorbell();
  EXPECT_EQ(MyGlobal::Instance().allChara.size(), residents);
  EXPECT_TRUE(Named("MakeCharacter_0").empty());
}

}  // namespace
}  // namespace tt
