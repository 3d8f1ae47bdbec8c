/*
 * Checks the pictures taken of floors: the file name derived from a place, reading with recovery
 * from damage, and display on a door. Reading is tested with bytes written straight into the data
 * folder, while the last test takes a real picture of the active room. LoadFloorPic gives null
 * when no whole picture can be found.
 */
#include "game/floors/floor_thumbs.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "game/touch/my_global.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using FloorThumbs = PlayStage;

TEST_F(FloorThumbs, AFloorsPictureIsNamedAfterItsPlace) {
  EXPECT_EQ(SeF_TakeFloorPic::FloorThumbPath(RoomNameType::Furn_Home), "floorThumb/Furn_Home.mpng");
  // A number that no place has still names a file.
  EXPECT_EQ(SeF_TakeFloorPic::FloorThumbPath(static_cast<RoomNameType>(1999)), "floorThumb/1999.mpng");
}

TEST_F(FloorThumbs, OnlyAWholePictureIsRead) {
  const std::string path = SeF_TakeFloorPic::FloorThumbPath(RoomNameType::Furn_Home);
  EXPECT_EQ(SeF_TakeFloorPic::LoadFloorPic(RoomNameType::Furn_Home), nullptr);
  // No good picture has been written yet, so there is nothing to fall back on and the result must
  // be null.
  for (const std::string bytes : {"", "not a picture"}) {
    DataFolder::Get().Write(path, bytes);
    EXPECT_EQ(SeF_TakeFloorPic::LoadFloorPic(RoomNameType::Furn_Home), nullptr) << bytes;
  }
  DataFolder::Get().Write(path, EncodePng(Pixels(4, 2, {255, 0, 0, 255})));
  const std::shared_ptr<Texture> picture = SeF_TakeFloorPic::LoadFloorPic(RoomNameType::Furn_Home);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Size(), Vec2(4, 2));
}

TEST_F(FloorThumbs, ASpoiltPictureIsSetAsideAndItsSecondCopyRead) {
  DataFolder& folder = DataFolder::Get();
  const std::string path = SeF_TakeFloorPic::FloorThumbPath(RoomNameType::Furn_Home);
  const std::string good = EncodePng(Pixels(4, 2, {255, 0, 0, 255}));
  // Every spoilt copy kept so far, whichever test spoilt it.
  const auto SetAside = [&] {
    std::vector<std::string> kept;
    for (const std::string& name : folder.List("damaged/floorThumb")) kept.push_back(*ReadFile(folder.PathOf(name)));
    return kept;
  };
  // Three kinds of damage: an empty file, a picture cut off halfway and bytes that were never a
  // picture.
  for (const std::string& spoilt : {std::string(), good.substr(0, good.size() / 2), std::string("not a picture")}) {
    folder.Write(path, good);
    // Writes to the file directly and not through the data folder, so only the main copy is spoilt
    // and the second stays good.
    WriteAndFlush(folder.PathOf(path), spoilt);
    const std::shared_ptr<Texture> picture = SeF_TakeFloorPic::LoadFloorPic(RoomNameType::Furn_Home);
    ASSERT_NE(picture, nullptr) << spoilt.size() << " bytes";
    EXPECT_EQ(picture->Size(), Vec2(4, 2));
    // The list grows with every round, so the test asks whether this round's bytes are among the
    // kept ones and not whether they are the only ones.
    EXPECT_THAT(SetAside(), testing::Contains(spoilt));
    // The good copy is written back in its place, so that the next start finds it whole.
    EXPECT_EQ(ReadFile(folder.PathOf(path)), good);
  }
}

TEST_F(FloorThumbs, ThePictureTakenIsShownFittedIntoItsFrame) {
  // SaveFloorPic takes no place: the picture goes under the active room's type, which is
  // remembered here for loading it and for the door.
  const RoomNameType here = MyGlobal::activeRoomType();
  SeF_TakeFloorPic::SaveFloorPic();
  const std::shared_ptr<Texture> taken = SeF_TakeFloorPic::LoadFloorPic(here);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->Size(), Vec2(SeF_TakeFloorPic::kWidth, SeF_TakeFloorPic::kHeight));

  Node& door = Node::Create("door", place);
  auto& thumb = door.Add<SeF_FloorThumb>();
  door.Add<SpriteRenderer>();
  thumb.floor = here;
  thumb.frame = {2, 2};
  // Floor, frame and renderer are all set before this first frame; the sprite is looked for only
  // after it.
  StepFrames(1);
  ASSERT_TRUE(door.Get<SpriteRenderer>()->sprite);
  // As wide as the frame, and as high as the picture's shape allows.
  EXPECT_NEAR(door.Get<SpriteRenderer>()->sprite->Size().x, 2, 0.01f);
  EXPECT_NEAR(door.Get<SpriteRenderer>()->sprite->Size().y, 2.f * SeF_TakeFloorPic::kHeight / SeF_TakeFloorPic::kWidth,
              0.01f);
}

}  // namespace
}  // namespace tt
