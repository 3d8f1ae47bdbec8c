#include "game/core/save/save_store.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/gzip.h"
#include "engine/storage/key_value_file.h"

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

}  // namespace

std::string RoomKey(RoomNameType place, std::string_view extraName) {
  return fmt::format("{}{}{}", roomDataKey, EnumName(place), extraName);
}

std::string InitDataPath(std::string_view key) { return fmt::format("general/initData/{}.json", key); }
std::string InitDataKey(std::string_view key) { return fmt::format("init{}", key); }
std::string NestKey(int baseId) { return fmt::format("init-{}", baseId); }

std::string InitialKeyOf(Id id) {
  const auto place = static_cast<RoomNameType>(id.insId / kSlotsPerPlace);
  if (place == kCommonNumbering) return std::string(commonDataKey);
  return place == kDrawerNumbering ? std::string(renBanDataKey) : RoomKey(place);
}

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

std::optional<SaveDataDic> ReadKey(std::string_view key) {
  std::optional<SaveDataDic> records;
  KeyValueFile::Open(kMainFile).Load(key, [&](const Value& stored) { records = ReadKeepingDamage(stored, kMainFile); });
  return records;
}

std::vector<Id> ReadIdsOfKey(std::string_view key) {
  // Without making the records; what is damaged is dealt with when the place is entered.
  std::vector<Id> ids;
  KeyValueFile::Open(kMainFile).Load(key, [&](const Value& stored) {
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

void WriteKey(std::string_view key, const SaveDataDic& records) { KeyValueFile::Open(kMainFile).Set(key, records); }

std::optional<SaveDataDic> ReadRecordFile(std::string_view name) {
  std::optional<SaveDataDic> records;
  DataFolder::Get().Load(name, [&](std::string_view bytes) {
    const Value document = ParseJson(Gunzip(bytes));
    const int64_t version = document["formatVersion"].AsInt();
    if (version != KeyValueFile::kFormatVersion) throw Error("format version {} is not known to this game", version);
    records = ReadKeepingDamage(document["records"], name);
  });
  return records;
}

void WriteRecordFile(std::string_view name, const SaveDataDic& records) {
  Value document;
  document.Set("formatVersion", KeyValueFile::kFormatVersion);
  document.Set("records", ToValue(records));
  DataFolder::Get().Write(name, Gzip(ToJson(document, JsonStyle::Readable)));
}

}  // namespace tt::SaveStore
