/*
 * Checks the book of furnitures whose pieces are found in the places. DoInit matches the saved
 * entries with the furnitures in the table, finding a piece credits the book of the active place,
 * and the record is written to disk. Most tests prepare the saved record first, then call DoInit,
 * since that is when it is read. Diamonds and the marks of found pieces are kept in the save data,
 * apart from the book's record.
 */
#include "game/menus/furniture_book.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/dont_destory.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/menus/diamond_panels.h"
#include "game/menus/profile.h"
#include "game/touch/my_global.h"
#include "support/support.h"

namespace tt {
namespace {

/// The furnitures' piece counts and what each holds, as "collected+new/pieces".
std::string Progress(const SavedFurnitureBookData& book) {
  std::string text;
  for (const SavedCollectFurnitureData& furn : book.furns) {
    text += fmt::format("{}{}+{}/{}", text.empty() ? "" : " ", furn.collected, furn.newPieces, furn.pieces);
  }
  return text;
}

/// What the play record on disk holds for a book, read as the next run would.
SavedFurnitureBookData OnDisk(const std::string& bookId) {
  // A new module reads the file again, so a change that is only in memory does not show here.
  UploadDataModule nextRun;
  return nextRun.playSaveData().furnitureBooks.GetOr(bookId);
}

class FurnitureBook : public testing::Test {
 protected:
  FurnitureBook() {
    // The books are static and outlive a test, so they are cleared both before and after each one.
    EBookData::ResetForTest();
    ModuleManager::Instance();
  }
  ~FurnitureBook() override { EBookData::ResetForTest(); }
};

TEST_F(FurnitureBook, AFirstStartGivesEveryBookAnEmptyEntryPerFurnitureOnDisk) {
  // Makes sure that the entries found later were written by DoInit and not left by something
  // earlier.
  ASSERT_FALSE(DataFolder::Get().Exists(UploadDataModule::kPlayFile));
  EBookData::DoInit();
  ASSERT_FALSE(EBookData::Books().empty());
  for (const FurnitureBookData& book : EBookData::Books()) {
    EXPECT_EQ(book.furns.size() % 2, 0u) << book.config.id << " fills whole spreads";
    EXPECT_EQ(OnDisk(book.config.id).furns.size(), book.furns.size()) << book.config.id;
    EXPECT_FALSE(book.savedData().Completed);
  }
  EXPECT_EQ(EBookData::GetByScene(RoomNameType::FishBus), EBookData::GetBook("fishBus"));
  // A place without a book gives null, which callers have to expect.
  EXPECT_EQ(EBookData::GetByScene(RoomNameType::Hospital), nullptr);
}

TEST_F(FurnitureBook, PiecesFillTheFurnituresInBookOrderAndWhatNoneHoldsIsDropped) {
  struct Case {
    std::vector<SavedCollectFurnitureData> before;
    int count;
    std::string after;
  };
  // The fields are collected, new, completed and pieces. In the second case the first furniture
  // has room for 4 - 3 = 1, so the other two of the three pieces go to the next one. New pieces
  // are added to the new count, and the collected count stays as it was.
  const Case cases[] = {
      {{{1, 3, false, 4}, {0, 0, false, 2}}, 1, "1+3/4 0+1/2"},  // a full first furniture is skipped
      {{{0, 3, false, 4}, {0, 0, false, 2}}, 3, "0+4/4 0+2/2"},  // one credit spans two furnitures
      {{{4, 0, true, 4}, {2, 0, true, 2}}, 1, "4+0/4 2+0/2"},    // a full book changes nothing
  };
  for (const Case& c : cases) {
    SavedFurnitureBookData book{c.before, false};
    book.OnGotPieces(c.count);
    EXPECT_EQ(Progress(book), c.after);
  }
}

TEST_F(FurnitureBook, ARestartCountsTheCompletionsFromTheSavedEntriesAndKeepsTheMedal) {
  // The number of completed furnitures is left out here and must be counted from the entries: two
  // for the palace, one for the bus. The palace already has its medal, so the effect is not
  // offered again.
  UploadDataModule::Instance().playSaveData().furnitureBooks["seabedPalace"] = {{{4, 0, true}, {2, 0, true}}, true};
  UploadDataModule::Instance().playSaveData().furnitureBooks["fishBus"] = {{{4, 0, true}, {1, 1, false}}, false};
  EBookData::DoInit();
  const SavedFurnitureBookData& palace = EBookData::GetBook("seabedPalace")->savedData();
  EXPECT_TRUE(palace.Completed);
  EXPECT_EQ(palace.completedFurns, 2);
  EXPECT_FALSE(palace.CanShowEffect());
  const SavedFurnitureBookData& bus = EBookData::GetBook("fishBus")->savedData();
  EXPECT_FALSE(bus.Completed);
  EXPECT_EQ(bus.completedFurns, 1);
}

TEST_F(FurnitureBook, AFurnitureAddedToTheTableGetsANewEntryAndHoldsTheMedalBack) {
  // The record of a book that once had fewer furnitures, all of them complete.
  UploadDataModule::Instance().playSaveData().furnitureBooks["fishBus"] = {{{4, 0, true}}, false};
  EBookData::DoInit();
  FurnitureBookData& bus = *EBookData::GetBook("fishBus");
  // The old entry keeps its progress, and the added ones start at zero with their piece counts
  // taken from the table. One complete furniture out of four no longer earns the medal.
  EXPECT_EQ(Progress(bus.savedData()), "4+0/4 0+0/2 0+0/4 0+0/2");
  EXPECT_FALSE(bus.savedData().CanShowEffect());
  EXPECT_EQ(OnDisk("fishBus").furns.size(), 4u);
}

TEST_F(FurnitureBook, AFoundPieceIsCreditedAndOnDiskAtOnceAndOnlyOnce) {
  // The active place decides which book gets the credit, so it is set before the piece is
  // collected.
  MyGlobal::SetActiveRoomType(RoomNameType::FishBus);
  DontDestory::CollectFurniturePiece("FishBusPiece1", {});
  // Nothing has had a frame: a quit now must lose neither the found mark nor the credit.
  EXPECT_EQ(OnDisk("fishBus").furns.at(0).newPieces, 1);
  // The found mark stops a second credit for the same key.
  DontDestory::CollectFurniturePiece("FishBusPiece1", {});
  EXPECT_EQ(OnDisk("fishBus").furns[0].newPieces, 1);
  EXPECT_TRUE(SaveManager::DataInfo().FurniturePieceInfoDic.GetOr("FishBusPiece1"));
}

TEST_F(FurnitureBook, AFoundPieceIsWorthNoDiamondAndLeavesASavedCountAsItIs) {
  Diamonds::Add(5);
  MyGlobal::SetActiveRoomType(RoomNameType::Hospital);
  for (const char* piece : {"TheaterPiece1", "TheaterPiece2"}) DontDestory::CollectFurniturePiece(piece, {});
  StepFrames(3);
  EXPECT_EQ(Diamonds::Count(), 5);
  // Read from the save file as well, to show that saving the found marks did not alter the stored
  // diamonds.
  EXPECT_EQ(SaveStore::MainFile().Get<MyDataInfo_Room>(SaveStore::dataKey_Room).value().diamond, 5);
}

TEST_F(FurnitureBook, APieceFoundWhereThereIsNoBookIsMarkedAndCreditsNothing) {
  MyGlobal::SetActiveRoomType(RoomNameType::Hospital);
  // The key names a piece of another place, but the credit goes by the active one, which has no
  // book.
  DontDestory::CollectFurniturePiece("HomePiece2", {});
  EXPECT_TRUE(SaveManager::DataInfo().FurniturePieceInfoDic.GetOr("HomePiece2"));
  // Every furniture starts with +0 new pieces, so a +1 in any book would be a stray credit.
  for (const FurnitureBookData& book : EBookData::Books())
    EXPECT_EQ(Progress(book.savedData()).find("+1"), std::string::npos);
}

}  // namespace
}  // namespace tt
