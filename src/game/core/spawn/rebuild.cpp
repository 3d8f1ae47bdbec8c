// The half of SpawnManager that makes entities from records.

#include <span>
#include <unordered_map>
#include <unordered_set>

#include "game/core/active_place.h"
#include "game/core/entity/mul_entity.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {
namespace {

/// Out of sight, where a new entity waits for its record.
constexpr Vec3 kWaitingPosition{0, 30, 0};

using Entities = std::span<const CrEntity>;

/// One entity's failure, or its going away meanwhile, does not hold up the rest.
template <class F>
void ForEach(Entities entities, F step) {
  for (const CrEntity& each : entities) {
    if (each.goData && each.goData.entityBase->IsLive()) Guarded(each.goData.obj, [&] { step(each); });
  }
}

void CallOnEach(Entities entities, void (IEntityBase::*step)()) {
  ForEach(entities, [&](const CrEntity& each) { (each.goData.entityBase.get()->*step)(); });
}

void Number(const CrEntity& entity, int insId) {
  BaseSaveEntity& saveEntity = entity.goData.entityBase->saveEntity();
  saveEntity.SetId({}, insId > 0 ? insId : SpawnManager::GetInsId(entity.baseId));
  SaveManager::idDic().AddId(saveEntity.id());
}

void GiveStoredNumber(const CrEntity& entity) { Number(entity, entity.saveData ? entity.saveData->id().insId : -1); }
void GiveNewNumber(const CrEntity& entity) { Number(entity, -1); }

void AdoptRecord(CrEntity& entity) {
  if (entity.saveData) entity.saveData = entity.goData.entityBase->saveEntity().Adopt(entity.saveData);
}

/// Makes each entity and hands it its record. Those that cannot be made leave the list.
void Make(std::vector<CrEntity>& entities, Ref<Node> parent, void (*number)(const CrEntity&)) {
  for (CrEntity& each : entities) {
    each.goData = SpawnManager::CreateObject_WithoutInit(each.baseId, parent, kWaitingPosition);
    if (!each.goData) continue;
    number(each);
    AdoptRecord(each);
  }
  std::erase_if(entities, [](const CrEntity& each) { return !each.goData; });
}

/// Hangs each of `entities` where its record says, looking for owners among `batch` first. Gives the orphans.
std::vector<CrEntity> Hang(Entities entities, Entities batch) {
  SaveCtrl::Owners owners;
  for (const CrEntity& each : batch) {
    if (each.saveData) owners.try_emplace({each.baseId, each.saveData->id().insId}, each.goData.obj);
  }
  std::vector<CrEntity> orphans;
  ForEach(entities, [&](const CrEntity& each) {
    if (!SaveCtrl::SetHierarchyPath(each, owners)) orphans.push_back(each);
  });
  return orphans;
}

void PutUnder(Entities entities, Ref<Node> parent) {
  ForEach(entities, [&](const CrEntity& each) { each.goData.obj->SetParent(parent); });
}

void Stand(const GoData& goData, Ref<Node> parent, SpawnManager::Where position, SpawnManager::Where rotation) {
  goData.obj->SetParent(parent, Keep::Local);
  goData.obj->SetPosition(position.value_or(Vec3(0)));
  goData.obj->SetLocalAngles(rotation.value_or(Vec3(0)));
  if (const Ref<ITransform> transform = goData.entityBase.As<ITransform>()) transform->RestHere();
}

void ApplyRecords(Entities entities) {
  ForEach(entities, [](const CrEntity& each) {
    if (each.saveData) each.saveData->ApplySaveDataToEntity(each.goData.entityBase->saveEntity());
  });
}

/// What a place rebuild leaves to the event of that name.
void HandRecordsToParts(Entities entities) {
  ForEach(entities, [](const CrEntity& each) {
    if (const Ref<MulEntity> whole = each.goData.entityBase.As<MulEntity>()) whole->OnInstantiateEntityBaseFin();
  });
}

void DisposeOfOrphans(Entities orphans, bool canDrop) {
  ForEach(orphans, [&](const CrEntity& each) {
    Log::Info("找不到父物体：{}", each.goData.obj->Describe());
    const Ref<IGoodsEntity> goods = each.goData.Get<IGoodsEntity>();
    if (!goods) return SpawnManager::MyDestory(each.goData.entityBase, false);
    canDrop ? goods->HitVessel() : goods->InTrash();
  });
}

/// Gives the second of two records of one id a number of its own. What hangs on that id in the second's own file
/// follows it there, unless the first came from that file too: its paths cannot tell the two apart, and all of it stays
/// on the first, as before. False when no number of the kind is free here.
bool Renumber(CrEntity& second, const CrEntity& first, std::span<CrEntity> batch, std::unordered_set<Id>& taken) {
  const Id was = second.saveData->id();
  const std::optional<int> number = SpawnManager::FreeInsId(second.baseId, taken);
  if (!number) return false;
  const Id now{was.baseId, *number};
  taken.insert(now);
  second.saveData->SetId(now);
  if (second.document != first.document) {
    for (const CrEntity& each : batch) {
      if (each.saveData && each.document == second.document) SaveCtrl::Reown(each.saveData->parPath, was, now);
    }
  }
  Log::Warning("{}-{} is stored twice; the second record takes the number {}", was.baseId, was.insId, now.insId);
  return true;
}

/// Whether the second record is the first written again, to the letter: one thing, stored twice.
bool IsTheSame(const CrEntity& second, const CrEntity& first) {
  return second.saveData == first.saveData || ToValue(second.saveData) == ToValue(first.saveData);
}

/// An id names one entity. A record of one that is live already is left out: a copy of the room taken before she
/// carried that thing off, or the room's first-visit records, still list it, and it would stand twice. So is a record
/// that is another's to the letter, which a townsperson, say, would otherwise be twice. Two records of one id that
/// differ are two things that came to share it in an older save, and neither may be lost: the second takes a number of
/// its own, and is left out only when none is free.
void SeeToDoubles(std::vector<CrEntity>& entities) {
  std::unordered_set<Id> live;
  for (const Ref<IEntityBase>& entity : SpawnManager::GetAllUsingEntity()) live.insert(entity->saveEntity().id());
  std::unordered_set<Id> taken = live;
  for (const CrEntity& each : entities) {
    if (each.saveData) taken.insert({each.baseId, each.saveData->id().insId});
  }
  std::unordered_map<Id, size_t> firsts;
  const auto isLeftOut = [&](CrEntity& each, size_t index) {
    const Id id{each.baseId, each.saveData->id().insId};
    if (live.contains(id)) return true;
    const auto [first, isFirst] = firsts.try_emplace(id, index);
    if (isFirst) return false;
    const CrEntity& original = entities[first->second];
    return IsTheSame(each, original) || !Renumber(each, original, entities, taken);
  };
  std::vector<CrEntity> kept;
  for (size_t i = 0; i < entities.size(); ++i) {
    CrEntity& each = entities[i];
    if (each.saveData && each.saveData->id().insId > 0 && isLeftOut(each, i)) {
      Log::Warning("{}-{} is stored twice; the second record is left out", each.baseId, each.saveData->id().insId);
      continue;
    }
    kept.push_back(each);
  }
  entities = std::move(kept);
}

std::vector<GoData> InstancesOf(Entities entities) {
  std::vector<GoData> instances;
  for (const CrEntity& each : entities) instances.push_back(each.goData);
  return instances;
}

}  // namespace

Task SpawnManager::CreatRoomEntity(std::vector<CrEntity> crEntitys, Templates objDics, bool isReCre) {
  const ActivePlace& place = ActivePlace::Get();
  const auto announce = [isReCre](EventID id) {
    if (!isReCre) EventManager::Send(id);
  };
  if (!isReCre) ActivePlace::Get().built = false;

  std::erase_if(crEntitys, [&](const CrEntity& each) { return !objDics.contains(each.baseId); });
  SeeToDoubles(crEntitys);
  Make(crEntitys, place.HostNode(), GiveStoredNumber);
  EventManager::Send(EventID::OnInstantiateEntityBaseFin);
  const std::vector<CrEntity> orphans = Hang(crEntitys, crEntitys);
  if (place.root) PutUnder(orphans, place.root);

  co_await NextFrame();
  CallOnEach(crEntitys, &IEntityBase::BeforeApplyData);

  co_await NextFrame();
  CallOnEach(crEntitys, &IEntityBase::InitCycle);
  announce(EventID::ApplyRoomData_Before);

  co_await NextFrame();
  ApplyRecords(crEntitys);

  co_await NextFrame();
  announce(EventID::ApplyRoomData_Done);

  co_await NextFrame();
  CallOnEach(crEntitys, &IEntityBase::InitInVessel);
  announce(EventID::InitReturnScene);
  if (!orphans.empty()) DisposeOfOrphans(orphans, place.host && place.host->HasGround());

  co_await NextFrame();
  CallOnEach(crEntitys, &IEntityBase::Init_DoneData);

  co_await NextFrame();
  if (!isReCre) ActivePlace::Get().built = true;
  announce(EventID::Init_Done);
}

void SpawnManager::CreatEntitys(std::vector<CrEntity> crEntitys) {
  for (CrEntity& each : crEntitys) {
    const Id id{each.baseId, each.saveData ? each.saveData->id().insId : -1};
    each.goData = CreateObject(id, ActivePlace::Get().HostNode());
    if (each.goData) AdoptRecord(each);
  }
  HandRecordsToParts(crEntitys);
  Hang(crEntitys, crEntitys);
  ApplyRecords(crEntitys);
  CallOnEach(crEntitys, &IEntityBase::InitInVessel);
}

std::vector<GoData> SpawnManager::CreateObjects(const SaveDataDic& saveDataDic, Ref<Node> parent, Where position,
                                                Where rotation) {
  std::vector<CrEntity> entities = SaveManager::CreCrEntity(saveDataDic);
  Make(entities, parent, GiveStoredNumber);
  if (entities.empty()) return {};
  HandRecordsToParts(entities);
  Stand(entities.front().goData, parent, position, rotation);
  PutUnder(Hang(entities, entities), parent);
  CallOnEach(entities, &IEntityBase::InitCycle);
  ApplyRecords(entities);
  CallOnEach(entities, &IEntityBase::InitInVessel);
  CallOnEach(entities, &IEntityBase::Init_DoneData);
  return InstancesOf(entities);
}

std::vector<CrEntity> SpawnManager::CreateNestObject_WithoutInit(const SaveDataDic& saveDataDic, Ref<Node> parent,
                                                                 Where position, Where rotation) {
  std::vector<CrEntity> entities = SaveManager::CreCrEntity(saveDataDic);
  for (const CrEntity& each : entities) Instance().DecPoolFull(each.baseId);
  // The stored numbers only tie the records to one another, and Hang takes those from the records.
  Make(entities, ActivePlace::Get().HostNode(), GiveNewNumber);
  if (entities.empty()) return {};
  HandRecordsToParts(entities);
  Stand(entities.front().goData, parent, position, rotation);
  DisposeOfOrphans(Hang(Entities(entities).subspan(1), entities), true);
  return entities;
}

std::vector<GoData> SpawnManager::CreateNestObject(int baseId, Ref<Node> parent, Where position, Where rotation,
                                                   const SpawnHooks& hooks) {
  const SaveDataDic records = SaveManager::GetNestInitData(baseId);
  if (records.empty()) return {CreateObject(baseId, parent, position, rotation, hooks)};
  const std::vector<CrEntity> entities = CreateNestObject_WithoutInit(records, parent, position, rotation);
  if (entities.empty()) return {GoData()};
  const GoData& outer = entities.front().goData;
  const Entities nested = Entities(entities).subspan(1);

  if (hooks.beforeInitCycle) hooks.beforeInitCycle(*outer.entityBase);
  CallOnEach(entities, &IEntityBase::InitCycle);
  ApplyRecords(nested);
  // Whether the outer goods enters a vessel is for the caller to say.
  CallOnEach(outer.entityBase.Is<MulEntity>() ? Entities(entities) : nested, &IEntityBase::InitInVessel);
  if (hooks.beforeDoneData) hooks.beforeDoneData(*outer.entityBase);
  CallOnEach(entities, &IEntityBase::Init_DoneData);
  return InstancesOf(entities);
}

}  // namespace tt
