#include "game/core/save/save_manager.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/device/app.h"
#include "engine/render/camera.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/key_value_file.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {
namespace {

using namespace SaveStore;

struct PieceSet {
  std::string_view place;
  int count;
};

constexpr PieceSet kFurniturePieces[] = {
    {"BeautyShop", 12},  {"ClothingShop", 8}, {"FishBus", 12},     {"Home", 14},         {"MonsterRestaurant", 16},
    {"BabyRoom", 8},     {"Theater", 16},     {"CoffeeShop", 12},  {"SeabedMarket", 10}, {"HaiDi", 10},
    {"IceField", 8},     {"SeaHorse", 6},     {"TreasureCave", 4}, {"SeabedPalace", 6},  {"SeabedRestaurant", 4},
    {"MermaidHouse", 6}, {"WitchHouse", 6},   {"RescueCenter", 6}, {"BeautyShop2", 6},   {"ClothingShop2", 6}};

KeyValueFile& MainFile() { return KeyValueFile::Open(kMainFile); }

/// Every place that can be entered.
std::vector<RoomNameType> Places() {
  std::vector<RoomNameType> places = EnumValues<RoomNameType>();
  std::erase_if(places, [](RoomNameType place) { return place < RoomNameType::StartRoom; });
  return places;
}

template <class T>
T& LoadOnce(std::unique_ptr<T>& slot, std::string_view key) {
  if (!slot) slot = std::make_unique<T>(MainFile().Get<T>(key).value_or(T::GetInitData()));
  return *slot;
}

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

/// Looks first-visit records up by id, reading each document once.
class InitialRecords {
 public:
  SaveDataPtr operator()(Id id) {
    if (id.insId % kSlotsPerPlace >= kFirstSpawnedSlot) return nullptr;
    const auto [document, isNew] = documents.try_emplace(InitialKeyOf(id));
    if (isNew) document->second = SaveManager::GetInitData(document->first);
    for (const SaveDataPtr& record : document->second.GetOr(id.baseId)) {
      if (record->id() == id) return record;
    }
    return nullptr;
  }

 private:
  std::map<std::string, SaveDataDic> documents;
};

}  // namespace

/// Holds one of the manager's flags up for as long as a routine runs, however that ends.
class SaveManager::Busy {
 public:
  Busy(SaveManager& manager, bool SaveManager::*flag) : manager(manager), flag(flag) { manager.*flag = true; }
  ~Busy() {
    if (manager) manager.get()->*flag = false;
  }
  Busy(const Busy&) = delete;

 private:
  Ref<SaveManager> manager;
  bool SaveManager::*flag;
};

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

void SaveManager::Init() {
  node().KeepAcrossScenes();
  App::OnQuit().Add(this, [] { SaveBeforeQuit(); });
}

// The player-wide records

MyDataInfo& SaveManager::DataInfo() { return LoadOnce(Instance().dataInfo, dataKey); }
MyDataInfo_Room& SaveManager::DataInfo_Room() { return LoadOnce(Instance().dataInfo_Room, dataKey_Room); }

void SaveManager::SaveMyDataInfo() { MainFile().Set(dataKey, DataInfo()); }

void SaveManager::FrameSaveMyDataInfo() {
  SaveManager& self = Instance();
  if (!self.frameSaveCoro) self.frameSaveCoro = self.StartRoutine(self.SaveMyDataInfoAtEndOfFrame());
}

Task SaveManager::SaveMyDataInfoAtEndOfFrame() {
  co_await EndOfFrame();
  SaveMyDataInfo();
}

void SaveManager::InitFurniturePieceInfoDic() {
  for (const PieceSet& set : kFurniturePieces) {
    // Looking a key up adds it, as false, when it is missing.
    for (int number = 1; number <= set.count; ++number) {
      DataInfo().FurniturePieceInfoDic[fmt::format("{}Piece{}", set.place, number)];
    }
  }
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
    ids->SetStored(file, IdsOf(ReadRecordFile(file).value_or(SaveDataDic())));
  }
  return *ids;
}

RespawnQueue& SaveManager::reDataDic() {
  std::unique_ptr<RespawnQueue>& queue = Instance().respawnQueue;
  if (!queue) {
    queue = std::make_unique<RespawnQueue>();
    if (auto stored = MainFile().Get<decltype(queue->entries)>(reDataKey)) queue->entries = std::move(*stored);
  }
  return *queue;
}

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
  // A bucket that has not been read has nothing live, and writing it would erase what is stored.
  if (hasReadCommon) WriteBucket(commonDataKey, RecordsOf(buckets.common));
  if (hasReadDrawers && !buckets.renBan.empty()) WriteBucket(renBanDataKey, RecordsOf(buckets.renBan));
  WritePlace(RecordsOf(buckets.room));
  MainFile().Set(reDataKey, reDataDic().entries);
  MainFile().Set(dataKey_Room, DataInfo_Room());
  SaveMyDataInfo();
  onWriting();
  save.Commit();

  std::vector<GoData> place;
  for (const auto& [baseId, kind] : buckets.room) place.insert(place.end(), kind.begin(), kind.end());
  return place;
}

void SaveManager::WriteBucket(std::string_view key, const SaveDataDic& records) {
  idDic().SetStored(std::string(key), IdsOf(records));
  WriteKey(key, records);
}

void SaveManager::WritePlace(const SaveDataDic& records) {
  const ActivePlace& place = ActivePlace::Get();
  if (!IsFurnRoom(place.roomType)) return WriteBucket(RoomKey(place.roomType, place.extraName), records);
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
  const auto append = [&](const SaveDataDic& records) {
    for (CrEntity& each : CreCrEntity(records)) entities.push_back(std::move(each));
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
    append(reDataDic().GetCanReData(room, GetSavedData(commonDataKey), drawers, InitialRecords()));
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
  return stored ? std::move(*stored) : GetInitData(key);
}

std::vector<SaveDataDic> SaveManager::GetAllSaveData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) {
    if (!IsFurnRoom(place)) all.push_back(GetSavedData(RoomKey(place)));
  }
  for (SaveDataDic& room : GetFurnRoomSaveData()) all.push_back(std::move(room));
  for (const std::string_view key : {commonDataKey, renBanDataKey}) all.push_back(GetSavedData(key));
  return all;
}

std::vector<SaveDataDic> SaveManager::GetAllInitData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) all.push_back(GetInitData(RoomKey(place)));
  for (const std::string_view key : {commonDataKey, renBanDataKey}) all.push_back(GetInitData(key));
  return all;
}

std::vector<SaveDataDic> SaveManager::GetFurnRoomSaveData() {
  std::vector<SaveDataDic> all;
  for (const RoomNameType place : Places()) {
    if (!IsFurnRoom(place)) continue;
    if (std::optional<SaveDataDic> room = ReadRecordFile(GetSaveFilePath(place))) all.push_back(std::move(*room));
  }
  return all;
}

std::string SaveManager::GetSaveFilePath(RoomNameType roomType) {
  if (!IsFurnRoom(roomType)) return std::string(kMainFile);
  return fmt::format("{}/FurnRoomData{}.data", kFurnRoomFolder, GetFurnRoomOriginFloorIndex(roomType));
}

int SaveManager::GetFurnRoomOriginFloorIndex(RoomNameType roomType) {
  return static_cast<int>(roomType) - static_cast<int>(RoomNameType::Furn_Home);
}

void SaveManager::CheckDirectory(std::string_view path) { MakeFolders(DataFolder::Get().PathOf(path)); }

}  // namespace tt
