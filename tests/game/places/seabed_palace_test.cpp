/*
 * Takes a picture in the seabed palace with the camera's tray removed, and checks that the photo
 * ends up loose on the ground line under the expected picture name.
 */
#include "engine/core/time.h"
#include "game/props/camera_prop.h"
#include "game/props/photo.h"
#include "game/touch/my_global.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using SeabedPalaceTest = WholeGame;

TEST_F(SeabedPalaceTest, ACameraWithoutItsTrayPrintsOntoTheFloor) {
  Go(RoomNameType::SeabedPalace);
  TakePicture& camera = MyGlobal::activeRoom_Tf()->Child("Camera").Require<TakePicture>();
  camera.photovessel = nullptr;
  camera.TakeAPicture();
  StepUntil([&] { return camera.canClick; });
  const Ref<TevPhotoToy> photo = MyGlobal::activeRoom_Tf()->GetBelow<TevPhotoToy>();
  ASSERT_TRUE(photo);
  // A further second passes before the photo's resting place is checked.
  StepSeconds(1);
  EXPECT_FALSE(photo->parentVessel);
  EXPECT_EQ(photo->node().Parent()->Name(), "GroundLine");
  EXPECT_EQ(photo->picname, "/SeabedPalace/1");
}

}  // namespace
}  // namespace tt
