/*
 * Checks how the layout tool names, renames, exports and shares saved layouts, each a record file
 * in "blue print" with a picture in "blueprintPreImg". Files written through the save store or the
 * data folder have a second copy, and a rename must carry over the good one when the first is
 * spoilt, and keep the spoilt one under "damaged". Tests of renaming write the files first and
 * then refresh the tool's view, before they ask for the new name.
 */
#include "game/blueprint/blueprint_authoring.h"

#include "engine/core/value.h"
#include "engine/render/pixels.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip.h"
#include "game/core/save/save_store.h"
#include "game/core/save/saved_picture.h"
#include "game/core/util/zip_helper.h"
#include "game/decoration/furn_room.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using LayoutTool = PanelStage;

TEST_F(LayoutTool, IdsSkipTheReadyMadeOnesInListingOrder) {
  // Two of the numbers are taken, so three new ids run to 5.
  EXPECT_EQ(Test_BluePrint::IdsFor(3, {"bp_1", "bp_3"}), (std::vector<std::string>{"bp_2", "bp_4", "bp_5"}));
}

TEST_F(LayoutTool, NewNamesAndRenamesTakeTheFirstFreeOne) {
  int nameNum = 0;
  std::set<std::string> taken{"blueprint_00"};
  // With 00 taken this gives blueprint_01. Adding it to the set is what moves the next call on to
  // 02.
  taken.insert(Test_BluePrint::NextName(nameNum, taken));
  EXPECT_EQ(Test_BluePrint::NextName(nameNum, taken), "blueprint_02");
  EXPECT_EQ(Test_BluePrint::FreeName("X", {"X", "X_1"}), "X_2");
  EXPECT_EQ(Test_BluePrint::FreeName("Y", {"X"}), "Y");
}

TEST_F(LayoutTool, ATypedNameThatIsAPathIsRefused) {
  // A plain space is allowed. Two dots in a row are refused even inside a name, where they lead
  // nowhere.
  const struct {
    std::string_view name;
    bool isPlain;
  } cases[] = {{"blueprint_01", true},     {"my room", true}, {"", false},     {"..", false},
               {"../SaveFile.es3", false}, {"a/b", false},    {"a\\b", false}, {"x..y", false}};
  for (const auto& each : cases) EXPECT_EQ(Test_BluePrint::IsPlainName(each.name), each.isPlain) << each.name;

  Node& holder = Node::Create("tool", canvas);
  Test_BluePrint& tool = holder.Add<Test_BluePrint>();
  // A layout that does exist, so the refusal below can only come from the new name.
  SaveStore::WriteRecordFile("blue print/mine", {});
  tool.RefreshBluePrintView();
  EXPECT_FALSE(tool.ChangeBluePrintName("mine", "../../escaped"));
  EXPECT_TRUE(DataFolder::Get().Exists("blue print/mine"));
}

TEST_F(LayoutTool, ARenamedLayoutTakesAlongTheSecondCopyOfASpoiltPicture) {
  DataFolder& folder = DataFolder::Get();
  const Pixels picture(4, 2, {255, 0, 0, 255});
  SaveStore::WriteRecordFile("blue print/cosy", {});
  ASSERT_TRUE(folder.Write(Test_BluePrint::PictureFileOf("cosy"), EncodePng(picture)));
  // Writing straight to the path goes round the data folder, so only the first copy is spoilt and
  // the second stays good.
  WriteAndFlush(folder.PathOf(Test_BluePrint::PictureFileOf("cosy")), "not a picture");
  Node& holder = Node::Create("tool", canvas);
  Test_BluePrint& tool = holder.Add<Test_BluePrint>();
  tool.RefreshBluePrintView();
  ASSERT_TRUE(tool.ChangeBluePrintName("cosy", "snug"));
  const std::optional<Pixels> renamed = ReadSavedPicture(Test_BluePrint::PictureFileOf("snug"));
  ASSERT_TRUE(renamed) << "the picture went along spoilt";
  // Compared as pixels, so the picture must not only open but be the one first saved.
  EXPECT_EQ(renamed->data, picture.data);
  EXPECT_FALSE(folder.Exists(Test_BluePrint::PictureFileOf("cosy")));
  EXPECT_FALSE(folder.List("damaged/blueprintPreImg").empty()) << "the spoilt picture is not kept";
}

TEST_F(LayoutTool, ARenamedLayoutTakesAlongTheSecondCopyOfASpoiltFileWithItsOwnSecondCopy) {
  DataFolder& folder = DataFolder::Get();
  BlueprintLayout room;
  // Two records, so that one can be lost and the file still holds a list that reads.
  room[1000].push_back(std::make_shared<banshiSaveData>());
  room[1000].push_back(std::make_shared<banshiSaveData>());
  room[1000].back()->SetId({1000, 7});
  SaveStore::WriteRecordFile("blue print/cosy", room);
  const std::string good = *folder.Read("blue print/cosy");
  // Cut short, it is no file at all; with a record lost, it still reads, but its checksum fails.
  Value lacking = ParseJson(Gunzip(good));
  // Takes the last record out of the list and leaves the stored checksum as it was.
  lacking.Find("records")->AsMap().begin()->second.AsList().pop_back();
  for (const std::string& spoilt : {good.substr(0, good.size() / 2), Gzip(ToJson(lacking))}) {
    SCOPED_TRACE(spoilt.size());
    // The first pass leaves a layout under the new name, which would be in the way of the second
    // rename.
    folder.Remove("blue print/snug");
    // Writes both copies afresh, since the rename in the pass before took them away.
    SaveStore::WriteRecordFile("blue print/cosy", room);
    WriteAndFlush(folder.PathOf("blue print/cosy"), spoilt);
    Node& holder = Node::Create("tool", canvas);
    Test_BluePrint& tool = holder.Add<Test_BluePrint>();
    tool.RefreshBluePrintView();
    ASSERT_TRUE(tool.ChangeBluePrintName("cosy", "snug"));
    // Each copy is read by itself, the first straight from its path and the second as the backup,
    // so a good one cannot stand in for a bad one.
    EXPECT_TRUE(ReadFile(folder.PathOf("blue print/snug")) == good) << "the layout went along spoilt";
    EXPECT_TRUE(folder.ReadBackup("blue print/snug") == good) << "it went without a second copy";
    EXPECT_FALSE(folder.Exists("blue print/cosy"));
    EXPECT_TRUE(std::ranges::any_of(folder.List("damaged/blue print"), [&](const std::string& kept) {
      // The kept file is known by its bytes, not its name, so leftovers from the first pass cannot
      // satisfy the second.
      return ReadFile(folder.PathOf(kept)) == spoilt;
    })) << "the spoilt copy is not kept";
    holder.Destroy();
  }
}

TEST_F(LayoutTool, WhatItExportsIsWhatTheRoadReads) {
  BlueprintLayout room;
  room[1000].push_back(std::make_shared<banshiSaveData>());
  SaveStore::WriteRecordFile("blue print/cosy", room);
  Node& holder = Node::Create("tool", canvas);
  Test_BluePrint& tool = holder.Add<Test_BluePrint>();
  tool.AnalysisAndSaveBluePrintDetail();
  ASSERT_EQ(tool.items.size(), 1u);
  BlueprintDetail own;
  // Only the id is filled in, so the reader must find the exported layout by that alone.
  own.blueprintId = tool.items[0].bpId;
  const std::optional<BlueprintLayout> read = BlueprintModule::ReadLayout(own);
  ASSERT_TRUE(read);
  // The layout has one key, 1000, with one record under it.
  EXPECT_EQ(read->size(), 1u);
}

TEST_F(LayoutTool, SharesOneArchiveOfTheRawLayoutsAndTheirPicturesOrNothingWithoutAny) {
  EXPECT_EQ(Test_BluePrint::ShareArchiveName("20240101_120000"), "bluePrint__20240101_120000");
  Node& holder = Node::Create("tool", canvas);
  Test_BluePrint& tool = holder.Add<Test_BluePrint>();
  // With no layouts there is no archive to return, and the share folder must stay empty too.
  EXPECT_FALSE(tool.ShareBluePrint());
  EXPECT_TRUE(DataFolder::Get().List(Test_BluePrint::kShareFolder).empty());

  SaveStore::WriteRecordFile("blue print/cosy", {});
  // These bytes are no real picture, so the file has to be packed as it is, without being decoded.
  DataFolder::Get().Write(Test_BluePrint::PictureFileOf("cosy"), "png");
  const std::optional<std::filesystem::path> archive = tool.ShareBluePrint();
  ASSERT_TRUE(archive);
  // The archive may hold more than these two, but the layout and its picture must be there under
  // their own folders.
  EXPECT_THAT(ZipHelper2::GetFiles(*archive), testing::IsSupersetOf({"blue print/cosy", "blueprintPreImg/cosy.png"}));
}

}  // namespace
}  // namespace tt
