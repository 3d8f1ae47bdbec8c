#include "game/core/save/save_store.h"

#include <charconv>

#include "engine/storage/checksum.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/gzip.h"
#include "engine/storage/key_value_file.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/record_mending.h"
#include "game/core/spawn/respawn_queue.h"

namespace tt::SaveStore {
namespace {

using DamageHandler = std::function<void(std::string_view)>;

constexpr std::string_view kPartsField = "saveDatas";

/// Runs one step of reading. When the data is of the wrong shape, reports it and gives false.
template <class F>
bool Attempt(std::string_view kind, const DamageHandler& onDamage, F read) {
  try {
    read();
    return true;
  } catch (const DataError& failure) {
    Log::Warning("A stored record of kind {} is skipped: {}", kind, failure.what());
    if (onDamage) onDamage(failure.what());
    return false;
  }
}

SaveDataPtr ReadRecord(const Value& stored, std::string_view kind, const DamageHandler& onDamage) {
  if (!stored.IsMap()) stored.Fail("it is not a record");
  try {
    return FromValue<SaveDataPtr>(stored);
  } catch (const DataError&) {
    if (!stored[kPartsField].IsList()) throw;
  }
  // One bad part must not cost a place its root. With a null in its stead, the part starts afresh.
  Value mended = stored;
  for (Value& part : mended.Find(kPartsField)->AsList()) {
    if (!Attempt(kind, onDamage, [&] { FromValue<SaveDataPtr>(part); })) part = Value();
  }
  return FromValue<SaveDataPtr>(mended);
}

int ReadBaseId(const std::string& key) { return FromValue<int>(detail::KeyValue(key, 0)); }

/// The next save drops whatever was skipped, so the file is kept as it is now.
SaveDataDic ReadKeepingDamage(const Value& stored, std::string_view file) {
  if (!stored.IsMap()) stored.Fail("it holds no records");
  std::string damage;
  SaveDataDic records = ReadRecords(stored, [&](std::string_view reason) { damage = reason; });
  if (!damage.empty()) DataFolder::Get().KeepDamagedCopy(file, damage);
  return records;
}

bool IsRecordsKey(std::string_view key) {
  return key.starts_with(roomDataKey) || key == commonDataKey || key == renBanDataKey;
}

/// What a key that holds no records must read as; null for a key of which nothing is known.
using Check = void (*)(const Value&);
Check CheckOf(std::string_view key) {
  if (key == dataKey) return [](const Value& value) { FromValue<MyDataInfo>(value); };
  if (key == dataKey_Room) return [](const Value& value) { FromValue<MyDataInfo_Room>(value); };
  if (key == reDataKey) return [](const Value& value) { FromValue<decltype(RespawnQueue::entries)>(value); };
  return nullptr;
}

Value ValueOf(KeyValueFile& file, std::string_view key) {
  Value value;
  file.Load(key, [&](const Value& stored) { value = stored; });
  return value;
}

Value BackupValueOf(KeyValueFile& file, std::string_view key) {
  Value value;
  file.LoadBackup(key, [&](const Value& stored) { value = stored; });
  return value;
}

/// Of every records key but `key`, and of the furnished rooms.
IdSet IdsHeldBesides(KeyValueFile& file, std::string_view key) {
  IdSet ids;
  for (const std::string& other : file.Keys()) {
    if (other != key && IsRecordsKey(other)) ids.merge(IdsIn(ValueOf(file, other)));
  }
  for (const std::string& room : DataFolder::Get().List(kFurnRoomFolder)) {
    if (const std::optional<SaveDataDic> records = ReadRecordFile(room)) {
      for (const Id id : IdsOf(*records)) ids.insert(id);
    }
  }
  return ids;
}

/// Gives what was wrong, or nothing.
std::string MendRecordsKey(KeyValueFile& file, const std::string& key) {
  Value stored = ValueOf(file, key);
  const Mending mending = MendRecords(stored, BackupValueOf(file, key), [&] { return IdsHeldBesides(file, key); });
  if (!mending.isDamaged) return {};
  Log::Warning("\"{}\" of {} is damaged; records taken from the backup: {}, lost: {}", key, kMainFile, mending.taken,
               mending.lost);
  if (stored.AsMap().empty()) {
    file.Erase(key);
  } else {
    file.SetValue(key, stored);
  }
  return fmt::format("\"{}\" holds records that cannot be read", key);
}

std::string MendOtherKey(KeyValueFile& file, const std::string& key) {
  const Check check = CheckOf(key);
  if (!check) return {};
  std::string failure;
  file.Load(key, [&](const Value& stored) {
    try {
      check(stored);
    } catch (const DataError& error) {
      failure = error.what();
    }
  });
  if (failure.empty()) return {};
  Value backup;
  const bool isMended = file.LoadBackup(key, [&](const Value& stored) {
    check(stored);
    backup = stored;
  });
  Log::Warning("\"{}\" of {} is damaged ({}); {}", key, kMainFile, failure,
               isMended ? "it is taken from the backup" : "the backup cannot mend it");
  if (isMended) {
    file.SetValue(key, backup);
  } else {
    file.Erase(key);
  }
  return fmt::format("\"{}\": {}", key, failure);
}

/// Mends from the backup every key that is damaged and differs there, in one change.
void CheckEveryKey(KeyValueFile& file) {
  const std::vector<std::string> keys = file.KeysUnlikeBackup();
  if (keys.empty()) return;
  Transaction mend;
  std::string damage;
  for (const std::string& key : keys) {
    const std::string found = IsRecordsKey(key) ? MendRecordsKey(file, key) : MendOtherKey(file, key);
    if (!found.empty()) damage += (damage.empty() ? "" : ", ") + found;
  }
  // Before the mended file replaces it.
  if (!damage.empty()) DataFolder::Get().KeepDamagedCopy(kMainFile, damage);
  mend.Commit();
}

/// What a file of records of its own says it is, beside its records.
constexpr std::string_view kRoomFileKind = "furnRoom";
constexpr std::string_view kRoomFilePrefix = "FurnRoomData", kRoomFileSuffix = ".data";

/// The furnished room whose file this is, by the file's number; nothing for a file named otherwise.
std::optional<std::string> RoomOfFile(std::string_view name) {
  name = name.substr(name.rfind('/') + 1);
  if (!name.starts_with(kRoomFilePrefix) || !name.ends_with(kRoomFileSuffix)) return std::nullopt;
  const std::string_view digits =
      name.substr(kRoomFilePrefix.size(), name.size() - kRoomFilePrefix.size() - kRoomFileSuffix.size());
  int number = 0;
  if (digits.empty() ||
      std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr != digits.data() + digits.size())
    return std::nullopt;
  return EnumName(static_cast<RoomNameType>(static_cast<int>(RoomNameType::Furn_Home) + number));
}

void WriteRecords(std::string_view name, Value records) {
  Value document;
  document.Set("formatVersion", KeyValueFile::kFormatVersion);
  document.Set("kind", kRoomFileKind);
  if (const std::optional<std::string> room = RoomOfFile(name)) document.Set("room", *room);
  document.Set("checksum", ChecksumOf(ToJson(records)));
  document.Set("records", std::move(records));
  DataFolder::Get().Write(name, Gzip(ToJson(document, JsonStyle::Readable)));
}

/// A file of records of its own, as stored. `isWhole` is nothing for a file of a version before checksums.
struct RecordFile {
  Value records;
  std::optional<bool> isWhole;
};

/// Throws when the file as a whole is no good, or is not the file of that name.
RecordFile ReadRecordFileBytes(std::string_view bytes, std::string_view name) {
  const Value document = ParseJson(Gunzip(bytes));
  const int64_t version = document["formatVersion"].AsInt();
  if (version > KeyValueFile::kFormatVersion) {
    throw NewerVersionError(fmt::format("it was saved by a newer version of the game, in format {}", version));
  }
  if (version != KeyValueFile::kFormatVersion) throw Error("format version {} is not known to this game", version);
  if (!document["records"].IsMap()) document["records"].Fail("it holds no records");
  RecordFile file{document["records"], std::nullopt};
  const Value &kind = document["kind"], &checksum = document["checksum"];
  // Written before files said what they are.
  if (kind.IsNull() && checksum.IsNull()) return file;
  if (kind != Value(kRoomFileKind)) throw Error("it is no file of a room but {}", ToJson(kind));
  const std::optional<std::string> room = RoomOfFile(name);
  if (room && document["room"] != Value(*room))
    throw Error("it is no file of {} but of {}", *room, ToJson(document["room"]));
  file.isWhole = checksum.IsString() && checksum.AsString() == ChecksumOf(ToJson(file.records));
  return file;
}

/// Whether a backup's bytes are a whole file of records of that name, for `DataFolder::WeighAgainstBackup`.
auto WholenessOfBackup(std::string_view name) {
  return [name](std::string_view backup) -> std::optional<bool> {
    try {
      return ReadRecordFileBytes(backup, name).isWhole;
    } catch (const std::exception&) {
      return false;
    }
  };
}

bool HoldsNoKind(const Value& records) { return !records.IsMap() || records.AsMap().empty(); }

IdSet IdsOfMainFile() {
  IdSet ids;
  KeyValueFile& file = MainFile();
  for (const std::string& key : file.Keys()) {
    if (IsRecordsKey(key)) ids.merge(IdsIn(ValueOf(file, key)));
  }
  return ids;
}

}  // namespace

std::string RoomKey(RoomNameType place, std::string_view extraName) {
  return fmt::format("{}{}{}", roomDataKey, EnumName(place), extraName);
}

std::string InitDataPath(std::string_view key) { return fmt::format("general/initData/{}.json", key); }
std::string InitDataKey(std::string_view key) { return fmt::format("init{}", key); }
std::string NestKey(int baseId) { return fmt::format("init-{}", baseId); }

SaveDataDic ReadRecords(const Value& stored, const DamageHandler& onDamage) {
  SaveDataDic records;
  for (const auto& entry : stored.AsMap()) {
    const std::string& kind = entry.first;
    Attempt(kind, onDamage, [&] {
      const int baseId = ReadBaseId(kind);
      std::vector<SaveDataPtr> list;
      for (const Value& each : entry.second.AsList()) {
        Attempt(kind, onDamage, [&] { list.push_back(ReadRecord(each, kind, onDamage)); });
      }
      for (const SaveDataPtr& record : list) record->SetId({baseId, record->id().insId});
      if (!list.empty()) records[baseId] = std::move(list);
    });
  }
  return records;
}

std::vector<Id> IdsOf(const SaveDataDic& records) {
  std::vector<Id> ids;
  for (const auto& [baseId, list] : records) {
    for (const SaveDataPtr& record : list) ids.push_back(record->id());
  }
  return ids;
}

KeyValueFile& MainFile() {
  static uint64_t checkedEpoch = 0;
  KeyValueFile& file = KeyValueFile::Open(kMainFile);
  const uint64_t epoch = DataFolder::Get().Epoch();
  if (std::exchange(checkedEpoch, epoch) != epoch) CheckEveryKey(file);
  return file;
}

std::optional<SaveDataDic> ReadKey(std::string_view key) {
  std::optional<SaveDataDic> records;
  MainFile().Load(key, [&](const Value& stored) { records = ReadKeepingDamage(stored, kMainFile); });
  return records;
}

std::vector<Id> ReadIdsOfKey(std::string_view key) {
  // Without making the records; what is damaged is dealt with when the place is entered.
  std::vector<Id> ids;
  MainFile().Load(key, [&](const Value& stored) {
    if (!stored.IsMap()) return;
    for (const auto& [kind, list] : stored.AsMap()) {
      if (!list.IsList()) continue;
      for (const Value& record : list.AsList()) {
        try {
          ids.push_back(FromValue<Id>(record["_id"]));
        } catch (const DataError&) {
          continue;
        }
      }
    }
  });
  return ids;
}

std::optional<SaveDataDic> ReadRecordFile(std::string_view name) {
  DataFolder& folder = DataFolder::Get();
  std::optional<SaveDataDic> records;
  Value stored;
  Mending mending;
  bool lacksAChecksum = false;
  folder.Load(name, [&](std::string_view bytes) {
    RecordFile file = ReadRecordFileBytes(bytes, name);
    // Only when neither copy can be believed as a whole: the file holds no checksum, or both fail theirs.
    Value backup;
    const std::optional<std::string> unlike =
        folder.WeighAgainstBackup(name, bytes, file.isWhole, WholenessOfBackup(name));
    if (unlike) {
      try {
        backup = ReadRecordFileBytes(*unlike, name).records;
      } catch (const std::exception&) {
        // A backup that is no good mends nothing.
      }
    }
    stored = std::move(file.records);
    // Of a version before checksums, or damaged alike in both copies; when the copies differ, only what was mended.
    lacksAChecksum = file.isWhole != true && !unlike;
    mending = MendRecords(stored, backup, IdsOfMainFile);
    if (mending.isDamaged) {
      Log::Warning("{} is damaged; records taken from the backup: {}, lost: {}", name, mending.taken, mending.lost);
      folder.KeepDamagedCopy(name, "it holds records that cannot be read");
    } else if (HoldsNoKind(stored) && !HoldsNoKind(backup)) {
      // A room always holds its root, so an empty one has lost everything.
      stored = backup;
      mending.isDamaged = true;
      folder.KeepDamagedCopy(name, "it holds no records, and its backup does");
    }
    records = ReadRecords(stored);
  });
  // At once, as for the main file: the room's backup could otherwise be written over before the room is saved. A file
  // of an older version is written again with its checksum.
  if ((mending.isDamaged || lacksAChecksum) && records) WriteRecords(name, std::move(stored));
  return records;
}

void WriteRecordFile(std::string_view name, const SaveDataDic& records) { WriteRecords(name, ToValue(records)); }

std::optional<std::string> ReadWholeRecordFileBytes(std::string_view name) {
  DataFolder& folder = DataFolder::Get();
  std::optional<std::string> whole;
  folder.Load(name, [&](std::string_view bytes) {
    // Both throw, so that the copy is set aside and the backup tried: one for a copy that is no file of records at
    // all, the other for one whose checksum fails beside a backup whose checksum holds.
    const RecordFile file = ReadRecordFileBytes(bytes, name);
    folder.WeighAgainstBackup(name, bytes, file.isWhole, WholenessOfBackup(name));
    whole = bytes;
  });
  return whole;
}

}  // namespace tt::SaveStore
