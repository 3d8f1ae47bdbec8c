#include "game/places/hospital/hospital_beds.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using enum CharacterRequestType;

class HospitalBedsTest : public WholeGame {};

TEST_F(HospitalBedsTest, AWishIsOfferedOnceForEachKindThatThePlaceHoldsHiddenOrNot) {
  Go(ByName<RoomNameType>("Hospital"));
  StepFrames(120);
  using Wishes = std::vector<CharacterRequestType>;
  const Wishes all = Qob_HospitalBedVessel::GetAskList();
  EXPECT_EQ(all.front(), Hospital_Eat);
  for (const CharacterRequestType toy : {Hospital_Toy1, Hospital_Toy2, Hospital_Toy3}) {
    EXPECT_EQ(std::ranges::count(all, toy), 1) << EnumName(toy);
  }

  // A second teddy adds nothing; a toy put out of sight still counts; with the food gone, so is the wish for it.
  SpawnManager::CreateObject(28002, MyGlobal::activeRoom_Tf(), Vec3(-4, -4, 0));
  MyGlobal::activeRoom_Tf()->FindDeep("hospTrain")->SetActive(false);
  for (const Ref<Food>& food : MyGlobal::activeRoom_Tf()->GetAllBelow<Food>(Search::All)) {
    SpawnManager::MyDestory(Ref<IEntityBase>(food), true);
  }
  StepFrames(2);
  EXPECT_EQ(Qob_HospitalBedVessel::GetAskList(), (Wishes{Hospital_Toy1, Hospital_Toy2, Hospital_Toy3}));
}

}  // namespace
}  // namespace tt
