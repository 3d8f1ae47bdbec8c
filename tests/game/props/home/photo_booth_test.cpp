/*
 * Sets two photo booths in one room of the whole game and has them take pictures in turn, to see
 * that each picture gets its own number and its own file. After every shot the enlarged picture
 * must be put away before the next booth can work.
 */
#include "game/props/home/photo_booth.h"
#include "engine/storage/data_folder.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/photo.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using PhotoBoothTest = WholeGame;

constexpr int kBoothId = 130854;

TEST_F(PhotoBoothTest, TwoBoothsInOneRoomPrintTheirMirrorsPicturesUnderNumbersOfTheirOwn) {
  Go(RoomNameType::Furn_Home);
  Node& room = *MyGlobal::activeRoom_Tf();
  std::vector<Ref<TevPhotoFurn>> booths;
  for (float x : {-30.f, -26.f}) {
    const GoData made = SpawnManager::CreateObject(kBoothId, room, Vec3(x, -3.1f, 0));
    booths.push_back(made.obj->GetBelow<TevPhotoFurn>());
    ASSERT_TRUE(booths.back());
  }
  std::vector<std::string> names;
  // Two rounds over two booths make four pictures, taken alternately; booths that counted
  // separately would both start at 1.
  for (int shot = 0; shot < 2; ++shot) {
    for (const Ref<TevPhotoFurn>& booth : booths) {
      booth->TakeAPicture();
      StepUntil([&] { return booth->canClick && GameUI::IsUIShowed(UIPanelEnum::UI_DisplayPhoto); });
      // Every new photo opens enlarged first, and no shutter works until it is put away.
      GameUI::HideUI(UIPanelEnum::UI_DisplayPhoto);
      StepUntil([] { return !GameUI::IsUIShowed(UIPanelEnum::UI_DisplayPhoto); });
    }
  }
  for (const Ref<TevPhotoToy>& photo : room.GetAllBelow<TevPhotoToy>()) {
    // A picname starts with a slash, which is cut off to get the path in the data folder:
    // "/Furn_Home/1" becomes "Furn_Home/1.png".
    names.push_back(photo->picname);
    EXPECT_TRUE(DataFolder::Get().Exists(photo->picname.substr(1) + ".png")) << "the mirror's picture is kept";
  }
  // The search order need not be the order of the shots. Sorting as text suits numbers of one
  // digit; "10" would come before "2".
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"/Furn_Home/1", "/Furn_Home/2", "/Furn_Home/3", "/Furn_Home/4"}));
}

}  // namespace
}  // namespace tt
