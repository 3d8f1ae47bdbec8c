/*
 * Looks up records without building anything from them, and sets up the shared id registry and
 * respawn queue on first use. Stored records come from the main file by key, or from a file for
 * each furnished room; first-visit records come from text assets and stand in where the main file
 * has nothing under a key.
 */
#include "game/core/save/save_manager.h"

#include <algorithm>
#include <map>

#include "engine/device/app.h"
#include "engine/storage/data_folder.h"
#include "game/core/my_addressables.h"
#include "game/core/save/save_manager_parts.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(SaveManager);

namespace {

using namespace SaveStore;
using namespace SaveFiles;

}  // namespace

bool SaveFiles::IsLookedThrough(RoomNameType place) { return GivesBackWhatIsThrownAway(place); }

std::vector<RoomNameType> SaveFiles::Places() {
  std::vector<RoomNameType> places = EnumValues<RoomNameType>();
  // Relies on the order of the enum: a place must not be declared before StartRoom, or it is left
  // out of everything that goes through this list.
  std::erase_if(places, [](RoomNameType place) { return place < RoomNameType::StartRoom; });
  return places;
}

void SaveManager::Init() {
  node().KeepAcrossScenes();
  App::OnQuit().Add(this, [] { SaveBeforeQuit(); });
}

IdRegistry& SaveManager::idDic() {
  std::unique_ptr<IdRegistry>& ids = Instance().ids;
  if (ids) return *ids;
  ids = std::make_unique<IdRegistry>();
  // First-visit records need no entry: their numbers are below any that the spawner gives.
  for (const std::string& key : MainFile().Keys()) {
    if (key.starts_with(roomDataKey) || key == commonDataKey || key == renBanDataKey)
      ids->SetStored(key, ReadIdsOfKey(key));
  }
  for (const std::string& file : DataFolder::Get().List(kFurnRoomFolder)) {
    // The file's name serves as the key here. A later SetStored for the room must use the same
    // text, or its old ids stay counted beside the new ones.
    ids->SetStored(file, IdsOf(ReadRecordFile(file).value_or(SaveDataDic())));
  }
  return *ids;
}

RespawnQueue& SaveManager::reDataDic() {
  std::unique_ptr<RespawnQueue>& queue = Instance().respawnQueue;
  if (!queue) {
    // The queue is kept even when nothing is stored, so the main file is asked only once.
    queue = std::make_unique<RespawnQueue>();
    if (auto stored = MainFile().Get<decltype(queue->entries)>(reDataKey)) queue->entries = std::move(*stored);
  }
  return *queue;
}

// Looking at records

SaveDataDic SaveManager::GetInitData(std::string_view key) { return GetInitData(InitDataPath(key), InitDataKey(key)); }

SaveDataDic SaveManager::GetInitData(std::string_view dataPath, std::string_view key) {
  SaveDataDic records;
  Guarded(&Instance(), [&] {
    const std::shared_ptr<TextAsset> asset = MyAddressables::Load<TextAsset>(dataPath);
    if (asset && !asset->text.empty()) records = ReadRecords(ParseJson(asset->text)[key]);
  });
  return records;
}

SaveDataDic SaveManager::GetNestInitData(int baseId) { return GetInitData(kNestGoodsPath, NestKey(baseId)); }

SaveDataDic SaveManager::GetSavedData(std::string_view key) {
  std::optional<SaveDataDic> stored = ReadKey(key);
  // Only the lack of a stored value brings in the first-visit records; a set that is present but
  // empty is given as it is.
  return stored ? std::move(*stored) : GetInitData(key);
}

std::vector<SaveDataDic> SaveManager::GetAllSaveData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) {
    // GetSavedData looks in the main file, so furnished rooms are left to GetFurnRoomSaveData
    // below.
    if (!IsFurnRoom(place)) all.push_back(GetSavedData(RoomKey(place)));
  }
  for (SaveDataDic& room : GetFurnRoomSaveData()) all.push_back(std::move(room));
  for (const std::string_view key : {commonDataKey, renBanDataKey}) all.push_back(GetSavedData(key));
  return all;
}

std::vector<SaveDataDic> SaveManager::GetAllInitData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) {
    if (IsLookedThrough(place)) all.push_back(GetInitData(RoomKey(place)));
  }
  for (const std::string_view key : {commonDataKey, renBanDataKey}) all.push_back(GetInitData(key));
  return all;
}

std::vector<SaveDataDic> SaveManager::GetFurnRoomSaveData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) {
    if (!IsFurnRoom(place)) continue;
    // A room whose file gives no records is skipped, so a position in the result does not tell the
    // floor.
    if (std::optional<SaveDataDic> room = ReadRecordFile(GetSaveFilePath(place))) all.push_back(std::move(*room));
  }
  return all;
}

std::string SaveManager::GetSaveFilePath(RoomNameType roomType) {
  if (!IsFurnRoom(roomType)) return std::string(kMainFile);
  return fmt::format("{}/FurnRoomData{}.data", kFurnRoomFolder, GetFurnRoomOriginFloorIndex(roomType));
}

int SaveManager::GetFurnRoomOriginFloorIndex(RoomNameType roomType) {
  // Furn_Home gives 0, and so FurnRoomData0.data; the place two values after it gives 2. Inserting
  // an enum value between them would point later rooms at other files.
  return static_cast<int>(roomType) - static_cast<int>(RoomNameType::Furn_Home);
}

void SaveManager::CheckDirectory(std::string_view path) { MakeFolders(DataFolder::Get().PathOf(path)); }

}  // namespace tt
