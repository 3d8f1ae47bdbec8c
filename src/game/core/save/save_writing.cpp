#include "game/core/save/save_manager.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager_parts.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {
namespace {

using namespace SaveStore;
using namespace SaveFiles;

SaveDataDic RecordsOf(const SpawnManager::GoDataDic& entities) {
  SaveDataDic records;
  for (const auto& [baseId, kind] : entities) {
    std::vector<SaveDataPtr>& list = records[baseId];
    for (const GoData& each : kind) {
      // If it fails half-way, what it has filled in is better than losing it.
      BaseSaveEntity& saveEntity = each.entityBase->saveEntity();
      Guarded(each.obj, [&] { saveEntity.GenSaveData(); });
      list.push_back(saveEntity.saveData());
    }
  }
  return records;
}

}  // namespace

// The record that is written with each place, here because saving writes it anyway

MyDataInfo_Room& SaveManager::DataInfo_Room() { return LoadOnce(Instance().dataInfo_Room, dataKey_Room); }

void SaveManager::SaveDataInfo_Room() { MainFile().Set(dataKey_Room, DataInfo_Room()); }

// Saving

Task SaveManager::SaveData(bool isDeleRoom) {
  // On the manager's own routine, so that the save is finished even if it destroys the caller.
  co_await Instance().StartRoutine(Instance().Save(isDeleRoom, {}));
}

void SaveManager::SaveData(bool isDeleRoom, Action onSaveFin) {
  Instance().StartRoutine(Instance().Save(isDeleRoom, std::move(onSaveFin)));
}

void SaveManager::SaveBeforeQuit() {
  SaveManager& self = Instance();
  // Between two places, the save that the place change made is the latest state there is.
  if (!self.HasPlaceToSave()) return SaveMyDataInfo();
  constexpr int kMaxSteps = 20;
  const Routine save = self.StartRoutine(self.Save(false, {}));
  for (int step = 0; step < kMaxSteps && save; ++step) World::Step();
}

bool SaveManager::HasPlaceToSave() const {
  const Ref<Node> root = ActivePlace::Get().root;
  return !isRebuilding && root && !root->IsDoomed();
}

Task SaveManager::Save(bool isDeleRoom, Action onSaveFin) {
  while (isBusySaving) co_await NextFrame();
  {
    const Busy busy(*this, &SaveManager::isBusySaving);
    if (const Ref<IPlaceHost> host = ActivePlace::Get().host) Guarded(host, [&] { host->ReleaseFingers(); });
    co_await NextFrame();
    if (HasPlaceToSave()) {
      EventManager::Send(EventID::SaveRoomData_BeforeB);
      EventManager::Send(EventID::SaveRoomData_Before);
      co_await NextFrame();

      state = StatesType::saving;
      const std::vector<GoData> place = HasPlaceToSave() ? WriteEverything() : std::vector<GoData>();
      state = StatesType::none;
      EventManager::Send(EventID::SaveAllData_Done);
      co_await NextFrame();

      if (isDeleRoom) {
        for (const GoData& each : place) SpawnManager::CollDeleGoData(each);
      } else {
        EventManager::Send(EventID::saveDataDone_pullBackScene);
      }
      co_await NextFrame();
    }
  }
  if (onSaveFin) onSaveFin();
}

std::vector<GoData> SaveManager::WriteEverything() {
  const SpawnManager::Buckets buckets = SpawnManager::GetRoomData();

  Transaction save;
  // All the keys at once: the file, which may be large, is put together once a save.
  MainValues values;
  // A bucket that has not been read has nothing live, and writing it would erase what is stored.
  if (hasReadCommon) WriteBucket(values, commonDataKey, RecordsOf(buckets.common));
  if (hasReadDrawers && !buckets.renBan.empty()) WriteBucket(values, renBanDataKey, RecordsOf(buckets.renBan));
  WritePlace(values, RecordsOf(buckets.room));
  values.emplace_back(reDataKey, ToValue(reDataDic().entries));
  values.emplace_back(dataKey_Room, ToValue(DataInfo_Room()));
  values.emplace_back(dataKey, ToValue(DataInfo()));
  MainFile().SetValues(values);
  onWriting();
  save.Commit();

  std::vector<GoData> place;
  for (const auto& [baseId, kind] : buckets.room) place.insert(place.end(), kind.begin(), kind.end());
  return place;
}

void SaveManager::WriteBucket(MainValues& values, std::string_view key, const SaveDataDic& records) {
  idDic().SetStored(std::string(key), IdsOf(records));
  values.emplace_back(std::string(key), ToValue(records));
}

void SaveManager::WritePlace(MainValues& values, const SaveDataDic& records) {
  const ActivePlace& place = ActivePlace::Get();
  if (!IsFurnRoom(place.roomType)) return WriteBucket(values, RoomKey(place.roomType, place.extraName), records);
  const std::string file = GetSaveFilePath(place.roomType);
  WriteRecordFile(file, records);
  idDic().SetStored(file, IdsOf(records));
}

void SaveManager::ResetRoomData() {
  SaveManager& self = Instance();
  self.DestroyTravellers();
  self.hasReadCommon = self.hasReadDrawers = false;
  reDataDic().entries.clear();
  for (const Id id : MissingFromPlaceOnShow()) reDataDic().AddReData(id, false);
  DataInfo_Room().isDay = true;
  DataInfo().makedChraList.clear();
  // Every ticket lay in a place or with a traveller, and all of those are gone.
  DataInfo().TicketIndex = 0;
  // So did the gifts of every open gift box, which would otherwise stand open and empty for good.
  DataInfo().hwGiftBoxes.clear();
  DataInfo().floorNameDic.clear();
  DataInfo().wasEnterFurnRoom = false;
  for (const std::string& file : DataFolder::Get().List(kFurnRoomFolder)) idDic().SetStored(file, {});

  Transaction reset;
  for (const RoomNameType place : Places()) {
    if (place != RoomNameType::StartRoom) self.EraseBucket(RoomKey(place));
  }
  self.EraseBucket(commonDataKey);
  self.EraseBucket(renBanDataKey);
  if (reDataDic().entries.empty()) {
    MainFile().Erase(reDataKey);
  } else {
    MainFile().Set(reDataKey, reDataDic().entries);
  }
  DataFolder::Get().Remove(kFurnRoomFolder);
  DataFolder::Get().Remove(kPaintingsFolder);
  DataFolder::Get().Remove(kSprayFolder);
  DataFolder::Get().Remove(kSprayedSceneryFolder);
  SaveMyDataInfo();
  reset.Commit();
}

void SaveManager::EraseBucket(std::string_view key) {
  idDic().SetStored(std::string(key), {});
  MainFile().Erase(key);
}

namespace {

bool IsOwnOfPlaceOnShow(const IEntityBase& entity) {
  return entity.saveEntity().id().insId / kSlotsPerPlace == static_cast<int>(ActivePlace::Get().roomType);
}

/// What a reset sends home from the place on show: whatever another place started with. That place is built afresh from
/// its first records, and so it would stand in both.
class Visitors {
 public:
  bool GoHome(const IEntityBase& entity) {
    const Id id = entity.saveEntity().id();
    const auto home = static_cast<RoomNameType>(id.insId / kSlotsPerPlace);
    // The title keeps its records through a reset.
    if (home == ActivePlace::Get().roomType || home == RoomNameType::StartRoom || home == RoomNameType::None)
      return false;
    const auto* goods = dynamic_cast<const IGoodsEntity*>(&entity);
    if (!goods || !goods->BelongsToAPlace()) return false;
    auto [first, isNew] = firstRecords.try_emplace(home);
    if (isNew) first->second = IdsOf(SaveManager::GetInitData(RoomKey(home)));
    return std::ranges::find(first->second, id) != first->second.end();
  }

 private:
  std::map<RoomNameType, std::vector<Id>> firstRecords;
};

/// Whether a reset takes it away: it is in the drawer or on the road, or held by one of the drawer's first stock or by
/// one who goes home. Something held by one of the place's own stays with her.
bool GoesAtReset(const Node& node, const std::vector<Id>& stock, Visitors& visitors) {
  const SavePathType bucket = SpawnManager::GetSavePathType(node);
  if (bucket == SavePathType::renBan || bucket == SavePathType::common) return true;
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
    const Ref<IEntityBase> holder = above->Get<IEntityBase>();
    if (holder && (std::ranges::find(stock, holder->saveEntity().id()) != stock.end() || visitors.GoHome(*holder)))
      return true;
  }
  return false;
}

/// The place on show is not rebuilt by a reset, so whatever of its own a reset takes away would never come back to
/// it: that is dropped in the middle of the view instead.
void BringHomeToPlaceOnShow(const std::vector<Id>& stock, Visitors& visitors) {
  const Ref<Camera> view = Camera::Main();
  if (!ActivePlace::Get().root || !view) return;
  const SpawnManager::Buckets buckets = SpawnManager::GetRoomData();
  for (const SpawnManager::GoDataDic* bucket : {&buckets.room, &buckets.renBan, &buckets.common}) {
    for (const auto& [baseId, kind] : *bucket) {
      for (const GoData& each : kind) {
        const Ref<IGoodsEntity> goods = each.Get<IGoodsEntity>();
        const Ref<Node> above = each.obj->Parent();
        // What one of the place's own holds or wears comes along with her.
        const Ref<IEntityBase> holder = above ? above->GetAbove<IGoodsEntity>().As<IEntityBase>() : nullptr;
        const bool isHeldByOwn = holder && IsOwnOfPlaceOnShow(*holder);
        if (!goods || !goods->BelongsToAPlace() || isHeldByOwn || !IsOwnOfPlaceOnShow(*each.entityBase) ||
            !GoesAtReset(*each.obj, stock, visitors))
          continue;
        each.obj->SetActive(true);
        each.obj->SetPosition({Vec2(view->node().Position()), 0});
        goods->HitVessel();
      }
    }
  }
}

}  // namespace

std::vector<Id> SaveManager::MissingFromPlaceOnShow() {
  const ActivePlace& place = ActivePlace::Get();
  if (!place.root) return {};
  std::unordered_set<Id> live;
  const SpawnManager::Buckets buckets = SpawnManager::GetRoomData();
  for (const SpawnManager::GoDataDic* bucket : {&buckets.room, &buckets.renBan, &buckets.common}) {
    for (const auto& [baseId, kind] : *bucket) {
      for (const GoData& each : kind) live.insert(each.entityBase->saveEntity().id());
    }
  }
  std::vector<Id> missing;
  for (const Id id : IdsOf(GetInitData(RoomKey(place.roomType)))) {
    if (!live.contains(id)) missing.push_back(id);
  }
  return missing;
}

void SaveManager::DestroyTravellers() {
  const std::vector<Id> stock = IdsOf(GetInitData(renBanDataKey));
  Visitors visitors;
  BringHomeToPlaceOnShow(stock, visitors);
  for (const Ref<Node>& drawer : {ActivePlace::Get().drawer, ActivePlace::Get().bagDrawer}) {
    if (drawer) SpawnManager::CollDeleGoData({drawer, drawer->Get<IEntityBase>()});
  }
  const SpawnManager::Buckets buckets = SpawnManager::GetRoomData();
  for (const SpawnManager::GoDataDic* bucket : {&buckets.renBan, &buckets.common}) {
    for (const auto& [baseId, kind] : *bucket) {
      for (const GoData& each : kind) SpawnManager::CollDeleGoData(each);
    }
  }
  // The drawer comes back with its first stock. Whoever of that stock stands in the place at this moment goes with
  // the old drawer, or the place would keep it under the same number and save it a second time; and so does whoever
  // another place started with, which that place's first records bring back.
  for (const auto& [baseId, kind] : buckets.room) {
    for (const GoData& each : kind) {
      if (each && (std::ranges::find(stock, each.entityBase->saveEntity().id()) != stock.end() ||
                   visitors.GoHome(*each.entityBase)))
        SpawnManager::CollDeleGoData(each);
    }
  }
}

}  // namespace tt
