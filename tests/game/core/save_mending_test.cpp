// Damage that reaches only the main copy of a save is mended from the backup, wherever it lies.

#include <gmock/gmock.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/gzip.h"
#include "engine/storage/key_value_file.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/toy_town.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using enum RoomNameType;

// Starts from a cat house that was played and left, with charge 9 on the apple and 4 on the lamp.
// Those two numbers tell a mended record from a freshly built one.
class SaveMending : public ToyTownTest {
 protected:
  void SetUp() override {
    ToyTownTest::SetUp();
    Enter(kCatHouse);
    Live(kFirstApple)->charge = 9;
    Part("Lamp").charge = 4;
    Enter(SelectRoom);
  }
  static Probe& Part(const char* name) { return ActivePlace::Get().root->Child(name).Require<Probe>(); }
  fs::path MainFile() const { return data.Path() / SaveStore::kMainFile; }

  /// Changes the stored values of the main copy on the disk, and no other.
  void DamageMainCopy(const std::function<void(Value& values)>& change) const {
    // What changes lies under "values", while the stored checksum stays as it was and no longer
    // fits the contents.
    Value file = ParseJson(*ReadFile(MainFile()));
    change(*file.Find("values"));
    WriteFileAtomically(MainFile(), ToJson(file));
  }
  /// Without the kind and the checksum, as a version before them wrote it.
  static void AsAnOlderVersionWroteIt(const fs::path& path) {
    Value file = ParseJson(*ReadFile(path));
    file.Erase("kind");
    file.Erase("checksum");
    WriteFileAtomically(path, ToJson(file));
  }
  // Gives the first record of a kind; the kind must be present with at least one record.
  static Value& Record(Value& records, int baseId) { return records.Find(std::to_string(baseId))->AsList().front(); }
  bool HasDamagedCopy() const { return fs::exists(data.Path() / "damaged"); }
};

TEST_F(SaveMending, DamageInAPlaceThatARunNeverEntersIsMendedBeforeItsBackupIsWrittenOver) {
  // The damage grows finer from case to case: the whole key, one field of a record, the id of a
  // record, and a part nested in the root's record.
  const struct {
    const char* damage;
    std::function<void(Value& records)> change;
  } cases[] = {
      {"the key holds no records", [](Value& records) { records = "hello"; }},
      {"a record has a field of the wrong type", [](Value& records) { Record(records, kApple).Set("parPath", 12); }},
      {"a record's id is not one", [](Value& records) { Record(records, kApple).Set("_id", "apple"); }},
      {"a part of the root is damaged",
       [](Value& records) { Record(records, kRoot).Find("saveDatas")->AsList()[0].Set("lPos", "noise"); }},
  };
  const std::string played = *ReadFile(MainFile());
  for (const auto& [damage, change] : cases) {
    SCOPED_TRACE(damage);
    // Puts the good main file back first, so that the damage of one case does not pile up on that
    // of the last.
    WriteFileAtomically(MainFile(), played);
    DamageMainCopy([&](Value& values) { change(*values.Find("room-CatHouse")); });
    PowerCycle();
    // Two visits to the hub save the game without reading the cat house. If the damage were
    // carried along, it would now be in the backup as well, and the visit after the second power
    // cycle would find no good copy.
    Enter(SelectRoom);
    Enter(SelectRoom);
    PowerCycle();
    Enter(kCatHouse);
    ASSERT_EQ(Count(kApple), 1u);
    EXPECT_EQ(Live(kFirstApple)->charge, 9);
    EXPECT_EQ(Live(kFirstApple)->node().Path(), "CatHouse/Shelf/tray/Plate/apple");
    EXPECT_EQ(Part("Lamp").charge, 4);
    EXPECT_TRUE(HasDamagedCopy());
    Enter(SelectRoom);
  }
}

TEST_F(SaveMending, ARecordThatCannotBeReadComesFromTheBackupOnlyIfTheMainFileHoldsItsIdNowhereElse) {
  // Taken while the tray still stands in the cat house; it serves below as the outdated backup.
  const std::string backup = *ReadFile(MainFile());
  // Since the backup was written, the tray with the apple on it has gone travelling. Only without checksums can the
  // backup not be taken whole, as the copy that was saved last.
  Enter(kCatHouse);
  Live(kFirstTray)->node().SetParent(ActivePlace::Get().HostNode());
  Enter(SelectRoom);
  WriteFileAtomically(data.Path() / "backup" / SaveStore::kMainFile, backup);
  AsAnOlderVersionWroteIt(data.Path() / "backup" / SaveStore::kMainFile);
  AsAnOlderVersionWroteIt(MainFile());
  DamageMainCopy([](Value& values) {
    Value& room = *values.Find("room-CatHouse");
    // The tray's record keeps a readable id but has a parent path of the wrong type, and the
    // apple's record is not a record at all. Both things are also stored among the travellers, so
    // fetching the backup's older records would double them.
    room.Set(std::to_string(kTray), Value::List{Value::Map{{"_id", Value(ToValue(kFirstTray))}, {"parPath", 12}}});
    room.Set(std::to_string(kApple), Value::List{"noise"});
  });
  PowerCycle();
  Enter(kCatHouse);
  Enter(SelectRoom);
  EXPECT_EQ(Count(kTray), 1u);
  EXPECT_EQ(Count(kApple), 1u);
  // The place under Global shows that the newer state won over the backup's.
  EXPECT_EQ(Live(kFirstApple)->node().Path(), "Global/tray/Plate/apple");
  EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(SaveMending, ADamagedRecordOfAFurnishedRoomComesFromItsBackup) {
  Enter(kCatHouse);
  // The tray travels on the host node and is then put under the root of Furn_Home, which moves its
  // record into that room's own file.
  Live(kFirstTray)->node().SetParent(ActivePlace::Get().HostNode());
  Enter(Furn_Home);
  Live(kFirstTray)->node().SetParent(ActivePlace::Get().root);
  Enter(SelectRoom);
  const std::string room = "furnRoom/FurnRoomData0.data";
  // A furnished room is stored as zipped JSON with its records under "records", so it is unzipped,
  // spoilt and zipped again.
  Value document = ParseJson(Gunzip(*ReadFile(data.Path() / room)));
  Record(*document.Find("records"), kTray).Set("parPath", 12);
  WriteFileAtomically(data.Path() / room, Gzip(ToJson(document)));
  PowerCycle();
  Enter(Furn_Home);
  // Leaving saves the mended room, and the second power cycle checks that what was saved is whole.
  Enter(SelectRoom);
  PowerCycle();
  Enter(Furn_Home);
  EXPECT_EQ(Count(kTray), 1u);
  EXPECT_EQ(Live(kFirstApple)->charge, 9);
  EXPECT_TRUE(HasDamagedCopy());
}

}  // namespace
}  // namespace tt
