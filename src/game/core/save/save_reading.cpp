#include "game/core/save/save_manager.h"

#include <algorithm>
#include <map>

#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/save_manager_parts.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {
namespace {

using namespace SaveStore;
using namespace SaveFiles;

/// The record whose path is just the place's name.
SaveDataPtr RootRecord(const SaveDataDic& records, RoomNameType place) {
  const std::string name = EnumName(place);
  for (const auto& [baseId, list] : records) {
    const auto root = std::ranges::find(list, name, &BaseSaveData::parPath);
    if (root != list.end()) return *root;
  }
  return nullptr;
}

SaveDataDic ReadPlace(RoomNameType place, std::string_view extraName) {
  std::optional<SaveDataDic> stored =
      IsFurnRoom(place) ? ReadRecordFile(SaveManager::GetSaveFilePath(place)) : ReadKey(RoomKey(place, extraName));
  if (stored && RootRecord(*stored, place)) return std::move(*stored);

  SaveDataDic initial = SaveManager::GetInitData(RoomKey(place));
  if (!stored || stored->empty()) return initial;
  // Only the root's record was lost. A fresh root has the same id, so everything else still finds its spot.
  if (const SaveDataPtr root = RootRecord(initial, place)) (*stored)[root->id().baseId].push_back(root);
  return std::move(*stored);
}

/// A copy that came out of a machine or a shop never had a first spot, nor did anything whose place's first records are
/// not looked through: throwing one of those away is ordinary play.
bool IsAnOrdinaryLoss(Id id) {
  return id.insId % kSlotsPerPlace >= kFirstSpawnedSlot ||
         !SaveFiles::IsLookedThrough(static_cast<RoomNameType>(id.insId / kSlotsPerPlace));
}

/// Looks first-visit records up by id, in every place that is looked through and then the travellers and the drawers:
/// the first that holds exactly one of the id gives it. The documents are read once, when first asked.
class InitialRecords {
 public:
  SaveDataPtr operator()(Id id) {
    if (!documents) documents = SaveManager::GetAllInitData();
    for (const SaveDataDic& document : *documents) {
      SaveDataPtr found;
      int count = 0;
      for (const SaveDataPtr& record : document.GetOr(id.baseId)) {
        if (record->id().insId == id.insId && ++count == 1) found = record;
      }
      if (count == 1) return found;
    }
    return nullptr;
  }

 private:
  std::optional<std::vector<SaveDataDic>> documents;
};

}  // namespace

// Reading

void SaveManager::ReadData(bool isReadAllData, bool isAsync, Action onFin, Gate allowCreatRoom) {
  std::vector<SavePathType> buckets{SavePathType::defRoom};
  if (isReadAllData) buckets.insert(buckets.begin(), {SavePathType::common, SavePathType::renBan});
  Instance().StartRoutine(
      ReadDataAsync(std::move(buckets), isAsync, {}, {}, std::move(allowCreatRoom), std::move(onFin)));
}

Task SaveManager::ReadDataAsync(std::vector<SavePathType> readPathTypes, bool isAsync,
                                std::optional<RoomNameType> roomType, std::string extraName, Gate allowCreatRoom,
                                Action onFin) {
  const RoomNameType place = roomType.value_or(DontDestory::Instance().nextRoomName);
  Log::Info("开始读房间数据   {}", EnumName(place));
  std::vector<CrEntity> entities = Instance().ListEntities(readPathTypes, place, extraName);
  co_await ReadDataAsync(std::move(entities), isAsync, std::move(extraName), std::move(allowCreatRoom),
                         std::move(onFin));
}

Task SaveManager::ReadDataAsync(std::vector<CrEntity> crEntitys, bool isAsync, std::string extraName, Gate allowCreat,
                                Action onFin) {
  SaveManager& self = Instance();
  co_await self.StartRoutine(
      self.Rebuild(std::move(crEntitys), isAsync, std::move(extraName), std::move(allowCreat), std::move(onFin)));
}

std::vector<CrEntity> SaveManager::ListEntities(const std::vector<SavePathType>& buckets, RoomNameType place,
                                                std::string_view extraName) {
  std::vector<CrEntity> entities;
  int document = 0;
  const auto append = [&](const SaveDataDic& records) {
    ++document;
    for (CrEntity& each : CreCrEntity(records)) {
      each.document = document;
      entities.push_back(std::move(each));
    }
  };

  SaveDataDic room;
  for (const SavePathType bucket : buckets) {
    if (bucket == SavePathType::common && !std::exchange(hasReadCommon, true)) {
      ModuleManager::Instance();  // its moving vessel is where the travellers hang
      append(GetSavedData(commonDataKey));
    } else if (bucket == SavePathType::renBan && !std::exchange(hasReadDrawers, true)) {
      append(GetSavedData(renBanDataKey));
    } else if (bucket == SavePathType::defRoom || bucket == SavePathType::furnRoom) {
      room = ReadPlace(place, extraName);
      if (room.empty()) Log::Error("The place {} has no first-visit records", EnumName(place));
      const size_t first = entities.size();
      append(room);
      const auto root = std::ranges::find(entities, RootRecord(room, place), &CrEntity::saveData);
      if (root != entities.end()) std::rotate(entities.begin() + first, root, root + 1);
    }
  }

  // Not before the travellers are read: what is due may belong with them, and would not be written.
  if (hasReadCommon && !reDataDic().entries.empty()) {
    const bool areDrawersBeingBuilt = place == RoomNameType::SelectRoom && !ActivePlace::Get().drawer;
    const SaveDataDic drawers = areDrawersBeingBuilt ? GetSavedData(renBanDataKey) : SaveDataDic();
    append(reDataDic().GetCanReData(room, GetSavedData(commonDataKey), drawers, InitialRecords(), IsAnOrdinaryLoss));
  }
  return entities;
}

Task SaveManager::Rebuild(std::vector<CrEntity> crEntitys, bool isAsync, std::string extraName, Gate allowCreat,
                          Action onFin) {
  {
    const Busy busy(*this, &SaveManager::isRebuilding);
    state = StatesType::reading;
    std::vector<int> baseIds;
    for (const CrEntity& each : crEntitys) baseIds.push_back(each.baseId);
    SpawnManager::Templates templates;
    if (isAsync) {
      co_await SpawnManager::LoadObjAsync(baseIds, templates);
    } else {
      templates = SpawnManager::LoadObj(baseIds);
    }
    if (!std::ranges::all_of(baseIds, [&](int baseId) { return templates.contains(baseId); })) {
      const std::string file = GetSaveFilePath(ActivePlace::Get().roomType);
      if (DataFolder::Get().Exists(file)) DataFolder::Get().KeepDamagedCopy(file, "a kind in it cannot be made");
    }
    co_await NextFrame();
    if (allowCreat) co_await Until(allowCreat);

    co_await SpawnManager::CreatRoomEntity(std::move(crEntitys), std::move(templates));
    ActivePlace::Get().extraName = extraName;
    co_await NextFrame();
  }
  state = StatesType::playing;
  EventManager::Send(EventID::CreatRoomEntity_Done);
  co_await NextFrame();
  if (onFin) onFin();
}

std::vector<CrEntity> SaveManager::CreCrEntity(const SaveDataDic& dataDic) {
  std::vector<CrEntity> entities;
  for (const auto& [baseId, list] : dataDic) {
    for (const SaveDataPtr& record : list) entities.push_back({baseId, record, {}});
  }
  return entities;
}

}  // namespace tt
