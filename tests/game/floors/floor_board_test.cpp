/*
 * Checks the board that switches between screens over time and the archive made for sharing a
 * floor's files. The sharing tests write files into the data folder, call ShareLog and look the
 * names up in the resulting zip. Links leading out of the folder must not bring foreign files into
 * it.
 */
#include "game/floors/floor_board.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/zip.h"
#include "game/floors/floor_thumbs.h"
#include "support/play_stage.h"
#include "support/support.h"

namespace tt {
namespace {

using FloorBoard = PlayStage;

/// Whether the archive holds a file of that name, in whatever folder.
bool Packs(const std::filesystem::path& archive, std::string_view name) {
  return std::ranges::any_of(ZipReader(archive).Names(),
                             [&](const std::string& entry) { return entry.ends_with(name); });
}

TEST_F(FloorBoard, TheSwitcherShowsOneAtATimeBeginningWithTheSecond) {
  // The board stays inactive until its list is filled, so the switcher first runs with all three
  // screens in place.
  Node& board = Node::Create("board", place, false);
  auto& switcher = board.Add<SR_SwitchScreenObj_Time>();
  for (int i = 0; i < 3; ++i) switcher.screenObjs.push_back(Node::Create(std::to_string(i), board));
  board.SetActive(true);
  std::string shown;
  // Every active screen adds its name, so two shown at once would lengthen the string and none
  // would shorten it. Six steps take three screens round twice.
  for (int step = 0; step < 6; ++step) {
    for (const Ref<Node>& each : switcher.screenObjs) {
      if (each->ActiveSelf()) shown += each->Name();
    }
    StepSeconds(switcher.duration);
  }
  EXPECT_EQ(shown, "120120");
}

TEST_F(FloorBoard, SharingPacksTheFloorsFilesEvenBeforeAnyPicture) {
  DataFolder& data = DataFolder::Get();
  data.Write("furnRoom/FurnRoomData0.data", "room");
  std::filesystem::path archive = Test_ShareFloorPreImg::ShareLog();
  EXPECT_EQ(archive.parent_path(), data.PathOf("logRepot"));
  EXPECT_TRUE(Packs(archive, "furnRoom/FurnRoomData0.data"));

  data.Write(SeF_TakeFloorPic::FloorThumbPath(RoomNameType::Furn_Home), "picture");
  archive = Test_ShareFloorPreImg::ShareLog();
  EXPECT_TRUE(Packs(archive, "floorThumb/Furn_Home.mpng"));
}

TEST_F(FloorBoard, SharingPacksNoLinkOutOfTheDataFolder) {
  namespace fs = std::filesystem;
  DataFolder& data = DataFolder::Get();
  const TempFolder elsewhere;
  WriteFileAtomically(elsewhere.Path() / "secret.mpng", "secret");
  data.Write(SeF_TakeFloorPic::FloorThumbPath(RoomNameType::Furn_Home), "picture");
  fs::create_symlink(elsewhere.Path() / "secret.mpng", data.PathOf("floorThumb/linked.mpng"));
  fs::path archive = Test_ShareFloorPreImg::ShareLog();
  // The real picture beside the link is still packed, so a link is passed over without giving up
  // the rest of the folder.
  EXPECT_TRUE(Packs(archive, "floorThumb/Furn_Home.mpng"));
  EXPECT_FALSE(Packs(archive, "linked.mpng"));

  // The second case: the folder itself becomes a link. The real one is removed first, because a
  // link cannot be created where something already exists.
  fs::remove_all(data.PathOf("floorThumb"));
  fs::create_directory_symlink(elsewhere.Path(), data.PathOf("floorThumb"));
  archive = Test_ShareFloorPreImg::ShareLog();
  EXPECT_FALSE(Packs(archive, "secret.mpng"));
}

}  // namespace
}  // namespace tt
