/*
 * Builds the collection books from the config tables and keeps what was found of them in the
 * player's saved records. The books hold only what the tables say; progress is looked up in the
 * record by book id and by the furniture's index. A found piece enters through CreditFoundPiece,
 * which fills the furnitures of the current place's book and saves. It counts as new there until
 * DoShow turns it into a collected one. DoInit must have run before a book is looked up.
 */
#include "game/menus/furniture_book.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/config/config_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/decoration/board/board.h"
#include "game/decoration/furniture_global.h"
#include "game/decoration/furniture_marks.h"
#include "game/menus/profile.h"
#include "game/touch/my_global.h"

namespace tt {

// The saved records

void SavedCollectFurnitureData::DoUsePieces(int& count) {
  // What is still to be found, counting new pieces not yet shown. With 5 pieces, 2 collected and 1
  // new, the room is 2: a count of 3 leaves 1 for the next furniture.
  const int room = pieces - collected - newPieces;
  if (room <= 0) return;
  const int taken = std::min(count, room);
  newPieces += taken;
  count -= taken;
}

// Moves one piece from new to collected, so their sum, and with it the room in DoUsePieces, stays
// the same. Call it only while newPieces is above zero.
void SavedCollectFurnitureData::DoShow() {
  ++collected;
  --newPieces;
  complete = collected >= pieces;
}

void SavedFurnitureBookData::Init() {
  completedFurns = static_cast<int>(std::ranges::count_if(furns, &SavedCollectFurnitureData::complete));
  Completed = completedFurns == static_cast<int>(furns.size());
}

// Fills the furnitures in order, each one full before the next gets a piece; what exceeds the room
// of the whole book is dropped.
void SavedFurnitureBookData::OnGotPieces(int count) {
  for (SavedCollectFurnitureData& furn : furns) {
    if (count <= 0) return;
    furn.DoUsePieces(count);
  }
}

void SavedFurnitureBookData::UpdateAndSave() {
  Completed = std::ranges::all_of(furns, &SavedCollectFurnitureData::complete);
  UploadDataModule::Instance().SavePlayData();
}

// The books

namespace {

/// A reset of the profile forgets the records: the book then starts again from nothing.
SavedFurnitureBookData& RecordOf(const std::string& bookId) {
  return UploadDataModule::Instance().playSaveData().furnitureBooks[bookId];
}

}  // namespace

// The total reads the member, since the row has been moved from; cfg must therefore be declared
// before total.
CollectedFurnItemData::CollectedFurnItemData(std::string bookId, int index, CollectFurnsConfigModel row)
    : cfg(std::move(row)), total(cfg.pieces), bookId(std::move(bookId)), index(index) {}

// Grows the list on demand, so index 3 in a list of 2 makes it 4 long. The reference holds until a
// higher index grows the list again.
SavedCollectFurnitureData& CollectedFurnItemData::saved() const {
  std::vector<SavedCollectFurnitureData>& entries = RecordOf(bookId).furns;
  if (static_cast<int>(entries.size()) <= index) entries.resize(index + 1);
  SavedCollectFurnitureData& entry = entries[index];
  entry.pieces = cfg.pieces;
  return entry;
}

SavedFurnitureBookData& FurnitureBookData::savedData() const {
  SavedFurnitureBookData& record = RecordOf(config.id);
  // The piece counts are not saved: give every entry its own before the record is used.
  for (const CollectedFurnItemData& furn : furns) furn.saved();
  return record;
}

void FurnitureBookData::OnGotPieces(int count) {
  // Reached through savedData() because the room of each entry is reckoned from its piece count,
  // which is filled in there.
  savedData().OnGotPieces(count);
  UploadDataModule::Instance().SavePlayData();
}

EBookData& EBookData::Get() {
  static EBookData data;
  return data;
}

void EBookData::DoInit() {
  EBookData& self = Get();
  if (self.inited) return;
  self.inited = true;
  self.books.clear();
  self.dict.clear();
  self.itemBgConfigs.clear();

  for (const CollectFurnsBgConfigModel& row : ConfigManager::GetConfigModels<CollectFurnsBgConfigModel>()) {
    const std::optional<Color> color = Color::FromHex(row.color);
    if (!color) Log::Error("the book's background {} has no colour in \"{}\"", row.id, row.color);
    self.itemBgConfigs[row.id] = {color.value_or(Color::White()), row.img};
  }
  ConfigManager::DeleConfigTable(ConfigTableType::CollectFurnitureBgCfg);

  const auto furnRows = ConfigManager::GetConfigModels<CollectFurnsConfigModel>();
  for (const CollectFurnitureConfigModel& row : ConfigManager::GetConfigModels<CollectFurnitureConfigModel>()) {
    FurnitureBookData book(row);
    int index = 0;
    for (const CollectFurnsConfigModel& furn : furnRows) {
      // The index counts only this scene's rows and is also the place of the saved entry, so a row
      // inserted before others would hand their progress to the wrong furniture. New rows belong
      // after the scene's old ones.
      if (furn.scene == row.scene) book.furns.emplace_back(row.id, index++, furn);
    }
    // A position rather than a pointer, as the vector may still move its books; taken before the
    // push, the size is the new book's index.
    self.dict.emplace(row.id, self.books.size());
    self.books.push_back(std::move(book));
  }
  // Pointers into the furnitures only once they have stopped moving.
  for (FurnitureBookData& book : self.books) {
    for (CollectedFurnItemData& furn : book.furns) book.furnitures[furn.cfg.furns] = &furn;
    // Counted once the entries of furnitures new to the table have been added, so that they hold the medal back.
    book.savedData().Init();
  }
  UploadDataModule::Instance().SavePlayData();
}

const std::vector<FurnitureBookData>& EBookData::Books() { return Get().books; }

// Null for a place without a book; the pointer leads into the list and ends with ResetForTest.
FurnitureBookData* EBookData::GetByScene(RoomNameType place) {
  for (FurnitureBookData& book : Get().books) {
    if (book.config.scene == place) return &book;
  }
  return nullptr;
}

FurnitureBookData* EBookData::GetBook(std::string_view id) {
  EBookData& self = Get();
  const auto found = self.dict.find(id);
  return found == self.dict.end() ? nullptr : &self.books[found->second];
}

CollectedFurnItemBgConfig EBookData::GetItemBgCfg(const std::string& id) {
  const auto found = Get().itemBgConfigs.find(id);
  return found == Get().itemBgConfigs.end() ? CollectedFurnItemBgConfig{} : found->second;
}

void EBookData::ResetForTest() {
  Get() = EBookData{};
  furniture2Show = FurnitureType::none;
}

namespace {

/// Hands the found pieces of every place to the books, and opens her home's board on a furniture chosen in one.
class FurnitureBookModule : public IModule {
 public:
  MODULE(FurnitureBookModule)
  void Start() override {
    DontDestory::onPieceFound = &CreditFoundPiece;
    EventManager::Register(EventID::DoneLoading, this, &FurnitureBookModule::OnDoneLoading);
  }
  void Delete() override { DontDestory::onPieceFound = nullptr; }

 private:
  void OnDoneLoading() {
    // The request stays pending through the loading of other places, until her home is the active
    // one.
    if (!EBookData::boardPending || MyGlobal::activeRoomType() != RoomNameType::Furn_Home) return;
    EBookData::boardPending = false;
    const FurnData* row = FurnitureGlobal::Instance().furnData().Find(EBookData::furniture2Show);
    const std::optional<FurnTitleType> title = row ? FurnMarks::TitleOf(*row) : std::nullopt;
    const Ref<Banshi_Furniture> board = Banshi_Furniture::Instance();
    if (!title || !board) return;
    OrderedMap<FurnOptionType, float> scrolled;
    OrderedMap<FurnTitleType, FurnOptionType> tabs;
    board->ResetTitle(*title, row->optionType, scrolled, tabs);
    board->OpenFuniture();
  }
};

}  // namespace

void CreditFoundPiece(const std::string& piece, Vec3 where) {
  // The first piece may be found before anything else has built the books, and without them it
  // would be credited to none.
  EBookData::DoInit();
  // Credited and written together with the found mark, so that quitting during the icon's flight loses nothing.
  if (FurnitureBookData* book = EBookData::GetByScene(MyGlobal::activeRoomType())) book->OnGotPieces(1);
  EventManager::Send(EventID::OnGotFurniturePiece, where, piece);
}

}  // namespace tt
