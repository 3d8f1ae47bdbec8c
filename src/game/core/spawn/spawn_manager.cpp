/*
 * Creates entities from templates or from parked instances, gives them instance numbers, and takes
 * them away again by parking or destroying them. Creation runs through Create and Take to Reuse or
 * Instantiate; removal runs through MyDestory to UntrackTree, which untracks each live entity
 * before it is parked or destroyed. Both sides work on `kinds`, which holds a template, a live
 * list and a parked list per baseId, and on the numbers registered in SaveManager::idDic(). Init
 * has to run first, since parked and dying instances are moved under the node it makes.
 */
#include "game/core/spawn/spawn_manager.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "engine/scene/template.h"
#include "game/core/active_place.h"
#include "game/core/config/config_manager.h"
#include "game/core/entity/basic_entity.h"
#include "game/core/events/event_manager.h"
#include "game/core/my_addressables.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(SpawnManager);

namespace {

constexpr double kSweepSeconds = 30;
constexpr Vec3 kPoolPosition{0, -100, 0};

// A negative id means the same kind as its positive twin, so -5 gives 5. The clamp keeps the
// negation from overflowing: INT32_MIN has no positive counterpart and becomes INT32_MAX.
int KindOf(int baseId) { return baseId < 0 ? -std::max(baseId, -INT32_MAX) : baseId; }
int KindOf(const GoData& goData) { return goData.entityBase->saveEntity().id().baseId; }

// Each room type has its own block of numbers, so slot 7 in the place with roomType 2 is 2 *
// kSlotsPerPlace + 7.
int NumberHere(int slot) { return static_cast<int>(ActivePlace::Get().roomType) * kSlotsPerPlace + slot; }

// Looks only at the current place's block and is empty when that is full. `baseId` must have been
// through KindOf already.
std::optional<int> FreeNumber(int baseId) {
  return SaveManager::idDic().FirstFree(baseId, NumberHere(kFirstSpawnedSlot), NumberHere(kLastSpawnedSlot));
}

// Matches by node and does nothing when the instance is not listed. Erasing in place keeps the
// rest in order, on which "oldest first" depends.
void Remove(std::vector<GoData>& list, const GoData& goData) {
  const auto found = std::ranges::find(list, goData.obj, &GoData::obj);
  if (found != list.end()) list.erase(found);
}

void RestWhereItStands(const GoData& goData) {
  if (const Ref<ITransform> transform = goData.entityBase.As<ITransform>()) transform->RestHere();
}

GoData Announced(const GoData& goData) {
  if (goData) EventManager::Send(EventID::OnCreatObj, goData);
  return goData;
}

/// The entities that go when `owner` does: those on and below its node, short of any that was spawned by itself.
void CollectOwnEntities(const Node& node, const IEntityBase& owner, std::vector<Ref<IEntityBase>>& found) {
  const std::vector<Ref<IEntityBase>> here = node.GetAll<IEntityBase>();
  // Returning here skips the whole subtree, so an entity spawned separately does not get OnDele on
  // behalf of `owner`.
  if (!here.empty() && here.front()->IsSpawned() && here.front().get() != &owner) return;
  found.insert(found.end(), here.begin(), here.end());
  for (const Node* child : node.Children()) CollectOwnEntities(*child, owner, found);
}

}  // namespace

void SpawnManager::Init() {
  node().KeepAcrossScenes();
  unusedCachePar = Node::Create("[unusedCachePar]", {}, false);
  unusedCachePar->KeepAcrossScenes();
  unusedCachePar->SetLocalPosition(kPoolPosition);
  // The handle is kept so that CleanPool can restart the wait.
  sweep = StartRoutine(CleanPoor());
}

// Creating

GoData SpawnManager::CreateObject(int baseId, Ref<Node> parent, Where position, Where rotation,
                                  const SpawnHooks& hooks) {
  return Instance().Create({baseId}, false, parent, position, rotation, hooks);
}

GoData SpawnManager::CreateObject(Id id, Ref<Node> parent, Where position, Where rotation, const SpawnHooks& hooks) {
  return Instance().Create(id, false, parent, position, rotation, hooks);
}

GoData SpawnManager::CreateObject_Temp(int baseId, Ref<Node> parent, Where position, Where rotation,
                                       const SpawnHooks& hooks) {
  return Instance().Create({baseId}, true, parent, position, rotation, hooks);
}

GoData SpawnManager::CreatEffect(EffectBaseIdType effType, Ref<Node> parent, Where position, Where rotation) {
  return CreateObject_Temp(static_cast<int>(effType), parent, position, rotation);
}

GoData SpawnManager::CreateObject_WithoutInit(int baseId, Ref<Node> parent, Where position, Where rotation) {
  return Instance().Take(KindOf(baseId), parent, position, rotation);
}

GoData SpawnManager::CreateObject_WithoutInit(int baseId, Template& source, Ref<Node> parent, Where position) {
  // Bypasses Take, which announces on the other paths, so the event has to be sent here.
  return Announced(Instance().Instantiate(baseId, source, parent, position, {}));
}

GoData SpawnManager::Create(Id id, bool isTemporary, Ref<Node> parent, Where position, Where rotation,
                            const SpawnHooks& hooks) {
  const int baseId = KindOf(id.baseId);
  const bool needsNumber = id.insId <= 0;
  // Has to precede Take: the entity it parks to free a number may be the very one that Take then
  // reuses.
  if (needsNumber) DecPoolFull(baseId);
  const GoData goData = Take(baseId, parent, position, rotation);
  if (!goData) return {};

  IEntityBase& entity = *goData.entityBase;
  // Reuse restores this from savedByDefault, so a temporary instance can later serve as one that
  // is saved.
  if (isTemporary) entity.saveEntity().canBeSaved = false;
  // The id must be complete before AddId registers it, and registered before the hooks and
  // InitCycle run.
  entity.saveEntity().SetId({}, needsNumber ? GetInsId(baseId) : id.insId);
  SaveManager::idDic().AddId(entity.saveEntity().id());

  if (hooks.beforeInitCycle) hooks.beforeInitCycle(entity);
  Guarded(goData.obj, [&] { entity.InitCycle(); });
  if (hooks.beforeDoneData) hooks.beforeDoneData(entity);
  Guarded(goData.obj, [&] { entity.Init_DoneData(); });
  return goData;
}

// Prefers a parked instance and loads the template only when there is none. OnCreatObj goes out
// from here, before Create has set the instance number, so listeners cannot count on that number.
GoData SpawnManager::Take(int baseId, Ref<Node> parent, Where position, Where rotation) {
  GoData goData = Reuse(baseId, parent, position, rotation);
  if (!goData) {
    const std::shared_ptr<Template> source = LoadAbSync(baseId);
    if (source) Guarded(this, [&] { goData = Instantiate(baseId, *source, parent, position, rotation); });
  }
  return Announced(goData);
}

GoData SpawnManager::Reuse(int baseId, Ref<Node> parent, Where position, Where rotation) {
  std::vector<GoData>& parked = kinds[baseId].parked;
  // Parked nodes can be destroyed from elsewhere, so dead and doomed ones are dropped before one
  // is picked.
  std::erase_if(parked, [](const GoData& each) { return !each || each.obj->IsDoomed(); });
  if (parked.empty()) return {};
  // Park appends, so the front is the instance that has waited longest.
  const GoData goData = parked.front();
  parked.erase(parked.begin());
  Track(baseId, goData);
  goData.entityBase->saveEntity().canBeSaved = goData.entityBase->savedByDefault;

  // It wakes only once it stands in its new spot.
  Node& object = *goData.obj;
  object.SetActive(false);
  object.SetParent(parent, Keep::Local);
  object.SetPosition(position.value_or(Vec3(0)));
  if (rotation) object.SetAngles(*rotation);
  RestWhereItStands(goData);
  object.SetActive(true);
  return goData;
}

GoData SpawnManager::Instantiate(int baseId, Template& source, Ref<Node> parent, Where position, Where rotation) {
  GoData goData;
  goData.obj = source.Instantiate(parent, {position.value_or(Vec3(0)), rotation, true});
  goData.entityBase = goData.obj->Get<IEntityBase>();
  // From here on entityBase is set, which Track and the removal code rely on without checking.
  if (!goData.entityBase) goData.entityBase = &goData.obj->Add<BasicEntity>();
  goData.entityBase->saveEntity().SetId(baseId, {});
  // Tracking comes before InitAll, so code run from there already finds this instance among the
  // live ones.
  Track(baseId, goData);
  RestWhereItStands(goData);
  for (const Ref<IEntityBase>& entity : goData.obj->GetAllBelow<IEntityBase>(Search::All)) {
    // One that a hook of the template has spawned in it by now has had its own.
    if (entity == goData.entityBase || !entity->IsSpawned()) Guarded(entity, [&] { entity->InitAll(); });
  }
  // Taken after InitAll, which may change canBeSaved, and before Create clears the flag for a
  // temporary one.
  goData.entityBase->savedByDefault = goData.entityBase->saveEntity().canBeSaved;
  return goData;
}

void SpawnManager::Track(int baseId, const GoData& goData) {
  Kind& kind = kinds[baseId];
  // Only a kind that was empty gets a new stamp. If kinds A and B get 1 and 2, and A empties and
  // is used again, A gets 3 and is then listed after B.
  if (kind.live.empty()) kind.liveSince = ++kindsTakenIntoUse;
  kind.live.push_back(goData);
  goData.entityBase->life = IEntityBase::Life::kLive;
  // Tells this use of the instance from a later one after it has been pooled; ParkLater compares
  // it.
  ++goData.entityBase->uses;
}

// Makes room when every number of the kind is taken here, by parking the oldest live entity whose
// number belongs to this place.
void SpawnManager::DecPoolFull(int baseId) {
  if (FreeNumber(baseId)) return;
  Log::Info("满了，回收一个旧的");
  const int first = NumberHere(kFirstSpawnedSlot), last = NumberHere(kLastSpawnedSlot);
  // Stays the choice when no live entity of the kind holds a number in this place's range.
  Id freed{baseId, first};
  for (const GoData& oldest : GetUsingCacheBaseId(baseId)) {
    // A copy, because MyDestory resets the entity's own number to -1 before Forget needs the old
    // one.
    const Id id = oldest.entityBase->saveEntity().id();
    if (id.insId < first || id.insId > last) continue;  // its number would be no use here
    freed = id;
    MyDestory(oldest.entityBase, false);
    break;
  }
  SaveManager::idDic().Forget(freed);
}

// Reserves nothing: the number counts as taken only after AddId, so the caller has to register it
// before asking for another.
int SpawnManager::GetInsId(int baseId) {
  const std::optional<int> number = FreeNumber(KindOf(baseId));
  if (!number) Log::Error("这种对象创建的超过999了，insId不够了 {}", baseId);
  return number.value_or(-1);
}

std::optional<int> SpawnManager::FreeInsId(int baseId, const std::unordered_set<Id>& alsoTaken) {
  const int kind = KindOf(baseId), last = NumberHere(kLastSpawnedSlot);
  for (int from = NumberHere(kFirstSpawnedSlot); from <= last; ++from) {
    const std::optional<int> number = SaveManager::idDic().FirstFree(kind, from, last);
    if (!number || !alsoTaken.contains({kind, *number})) return number;
    // Resumes just past the rejected number: if 5 is free but in `alsoTaken`, `from` becomes 5 and
    // the loop's increment continues the search at 6.
    from = *number;
  }
  return std::nullopt;
}

// Taking away

void SpawnManager::MyDestory(Ref<IEntityBase> entity, bool isReal) {
  if (!entity) return;
  Node& object = entity->AsComponent().node();
  // The caller may hold another entity component of the node. This gets the one that Instantiate
  // recorded, which carries the life and the use count.
  if (!entity->IsSpawned()) entity = object.Get<IEntityBase>();
  if (entity->IsLive()) return Instance().UntrackTree(object, isReal ? &SpawnManager::DeleGoData : &SpawnManager::Park);

  // Reached when the entity is not live, for example on a second call after it was parked. It only
  // logs and changes nothing.
  const int baseId = entity->saveEntity().id().baseId;
  if (GetUsingCacheBaseId(baseId).empty()) {
    Log::Error("对象池里没这个baseId：{}   {}", baseId, object.Path());
  } else {
    Log::Error("字典里不存在这个物品，不调用删除了:  -1   {}", object.Path());
  }
}

void SpawnManager::MyDestory(Ref<Node> object, bool isReal) {
  if (object) MyDestory(object->Require<IEntityBase>(), isReal);
}

void SpawnManager::MyDestory(Ref<IEntityBase> entity, float delay) {
  if (entity) Instance().StartRoutine(ParkLater(entity, delay));
}

Task SpawnManager::ParkLater(Ref<IEntityBase> entity, float delay) {
  if (!entity->IsSpawned()) entity = entity->AsComponent().node().Get<IEntityBase>();
  // If this is 3 and the instance is parked and reused during the delay, uses is 4 by then, and
  // the old timer leaves the new use alone.
  const unsigned use = entity->uses;
  co_await Seconds(delay);
  if (entity && entity->IsLive() && entity->uses == use) MyDestory(entity, false);
}

void SpawnManager::MyDestoryAll(int baseId, bool isReal) {
  for (const GoData& each : GetUsingCacheBaseId(baseId)) {
    // Taking one away also takes the live entities inside it, so a later entry may no longer be
    // live.
    if (each.entityBase->IsLive()) MyDestory(each.entityBase, isReal);
  }
}

void SpawnManager::CollDeleGoData(GoData goData) {
  if (!goData) return;
  SpawnManager& self = Instance();
  self.UntrackTree(*goData.obj, &SpawnManager::DeleGoData);
  if (!goData) return;
  // UntrackTree passes over whatever is not live, so a parked instance is still standing here and
  // has to be unlisted and destroyed separately.
  Remove(self.kinds[KindOf(goData)].parked, goData);
  self.DeleGoData(goData);
}

void SpawnManager::UntrackTree(Node& root, void (SpawnManager::*then)(const GoData&)) {
  // The last set up goes first, as handlers and children are taken back from the ends of their lists: emptying a place
  // of thousands of toys then costs each the same, however many there are.
  const std::vector<Ref<IEntityBase>> entities = root.GetAllBelow<IEntityBase>(Search::All);
  for (const Ref<IEntityBase>& entity : std::views::reverse(entities)) {
    // The list is a snapshot, and the callbacks in Untrack can take away entities further along,
    // so each is checked when its turn comes.
    if (!entity->IsLive()) continue;
    const GoData goData{entity->AsComponent().node(), entity};
    // Must come before `then`, because DeleGoData looks at the live list to decide whether the
    // template can go.
    Untrack(goData);
    (this->*then)(goData);
  }
}

void SpawnManager::Untrack(const GoData& goData) {
  IEntityBase& entity = *goData.entityBase;
  Remove(kinds[KindOf(goData)].live, goData);
  entity.life = IEntityBase::Life::kParked;
  // RemoveId needs the old id, so it comes before the reset to -1. Listeners to OnCollectObj and
  // OnCollect itself therefore see an entity without a number.
  SaveManager::idDic().RemoveId(entity.saveEntity().id());
  entity.saveEntity().SetId({}, -1);
  EventManager::Send(EventID::OnCollectObj, goData);
  Guarded(goData.obj, [&] { entity.OnCollect(); });
}

void SpawnManager::Park(const GoData& goData) {
  kinds[KindOf(goData)].parked.push_back(goData);
  // Leaving the former parent matters for nested entities: each is pooled by itself, and the outer
  // one comes back without it.
  goData.obj->SetParent(unusedCachePar, Keep::Local);
}

void SpawnManager::DeleGoData(const GoData& goData) {
  goData.obj->SetParent(unusedCachePar, Keep::Local);
  std::vector<Ref<IEntityBase>> own;
  // Gathered in full before the first OnDele, so whatever that does to the tree cannot disturb the
  // walk.
  CollectOwnEntities(*goData.obj, *goData.entityBase, own);
  for (const Ref<IEntityBase>& entity : own) Guarded(entity, [&] { entity->OnDele(); });
  goData.obj->Destroy();
  goData.entityBase->life = IEntityBase::Life::kDestroyed;

  Kind& kind = kinds[KindOf(goData)];
  // Drops the spawner's hold on the template with the last instance; the next LoadAbSync loads it
  // again.
  if (kind.live.empty() && kind.parked.empty()) kind.source.reset();
}

void SpawnManager::CleanPool() {
  SpawnManager& self = Instance();
  // Restarting gives a full interval after a manual clean: called 25 seconds into the wait, the
  // next sweep comes 30 seconds later, not 5.
  self.sweep.Stop();
  self.EmptyPool();
  self.sweep = self.StartRoutine(self.CleanPoor());
}

void SpawnManager::EmptyPool() {
  // Copied out first, because destroying changes the parked lists and may add entries to `kinds`,
  // which would upset the loop over it.
  std::vector<GoData> parked;
  for (auto& [baseId, kind] : kinds) {
    // An instance whose node was destroyed behind the spawner's back is dropped here.
    std::erase_if(kind.live, [](const GoData& each) { return !each; });
    parked.insert(parked.end(), kind.parked.begin(), kind.parked.end());
  }
  for (const GoData& each : parked) {
    // Checked again, as destroying an earlier one may have removed this one or led to its reuse.
    if (each && !each.entityBase->IsLive()) CollDeleGoData(each);
  }
}

Task SpawnManager::CleanPoor() {
  while (true) {
    co_await Seconds(kSweepSeconds);
    EmptyPool();
  }
}

// Asking

std::vector<int> SpawnManager::LiveKinds() const {
  std::vector<int> baseIds;
  for (const auto& [baseId, kind] : kinds) {
    if (!kind.live.empty()) baseIds.push_back(baseId);
  }
  // An unordered_map has no useful order of its own. The stamps come from one rising counter, so
  // live kinds never tie.
  std::ranges::sort(baseIds, {}, [&](int baseId) { return kinds.at(baseId).liveSince; });
  return baseIds;
}

std::vector<Ref<IEntityBase>> SpawnManager::GetAllUsingEntity() {
  std::vector<Ref<IEntityBase>> entities;
  for (const int baseId : Instance().LiveKinds()) {
    for (const GoData& each : GetUsingCacheBaseId(baseId)) entities.push_back(each.entityBase);
  }
  return entities;
}

GoData SpawnManager::GetUsingGoData(Id id) {
  for (const GoData& each : Instance().kinds[KindOf(id.baseId)].live) {
    if (each && each.entityBase->saveEntity().id() == id) return each;
  }
  return {};
}

std::vector<GoData> SpawnManager::GetUsingCacheBaseId(int baseId) {
  // A copy, so callers can take instances away while they walk it. Dead ones are filtered from the
  // copy alone; EmptyPool drops them from the real list.
  std::vector<GoData> live = Instance().kinds[KindOf(baseId)].live;
  std::erase_if(live, [](const GoData& each) { return !each; });
  return live;
}

SavePathType SpawnManager::GetSavePathType(const Node& node) {
  const ActivePlace& place = ActivePlace::Get();
  const auto isUnder = [&](const Ref<Node>& top) { return top && node.IsInside(*top); };
  // The drawers are tested before the root, so what lies in one counts as renBan even if the
  // drawer is itself under the root. A place node that is null contains nothing.
  if (isUnder(place.drawer) || isUnder(place.bagDrawer)) return SavePathType::renBan;
  if (!isUnder(place.root)) return SavePathType::common;
  return IsFurnRoom(place.roomType) ? SavePathType::furnRoom : SavePathType::defRoom;
}

SpawnManager::Buckets SpawnManager::GetRoomData() {
  Buckets buckets;
  for (const int baseId : Instance().LiveKinds()) {
    for (const GoData& each : GetUsingCacheBaseId(baseId)) {
      if (!each.entityBase->saveEntity().canBeSaved) continue;
      const SavePathType type = GetSavePathType(*each.obj);
      // furnRoom and defRoom share the `room` bucket.
      GoDataDic& bucket = type == SavePathType::common ? buckets.common
                                                       : (type == SavePathType::renBan ? buckets.renBan : buckets.room);
      bucket[baseId].push_back(each);
    }
  }
  return buckets;
}

void SpawnManager::ShowDetail() {
  const SpawnManager& self = Instance();
  for (const int baseId : self.LiveKinds()) Log::Info("Us---{}", self.kinds.at(baseId).live.size());
  for (const auto& [baseId, kind] : self.kinds) {
    if (!kind.parked.empty()) Log::Info("Un---{}", kind.parked.size());
  }
  Log::Info("{:-<32}", "");
}

RespawnQueue& SpawnManager::reDataDic() { return SaveManager::reDataDic(); }

void SpawnManager::AddReData(const BaseSaveEntity& saveEntity) {
  if (saveEntity.canBeSaved) AddReData(saveEntity.id(), false);
}

// Templates

std::shared_ptr<Template> SpawnManager::LoadAbSync(int baseId) {
  // A reference into the cache, so the load below fills the slot directly. References into an
  // unordered_map survive its growth, even if the load adds kinds. After a failure the slot stays
  // null and the next call tries again.
  std::shared_ptr<Template>& source = Instance().kinds[KindOf(baseId)].source;
  if (source) return source;
  const ConfigModel* row = ConfigManager::GetConfigModelItem(baseId);
  if (!row) return nullptr;
  Guarded(&Instance(), [&] { source = MyAddressables::Load<Template>(row->loadPath); });
  if (!source) MyAddressables::ReportFailure(row->loadPath);
  return source;
}

SpawnManager::Templates SpawnManager::LoadObj(const std::vector<int>& baseIds) {
  Templates loaded;
  std::unordered_set<int> tried;
  for (const int baseId : baseIds) {
    // Failures count as tried too, so a repeated id that cannot be loaded is reported once per
    // call.
    if (!tried.insert(baseId).second) continue;
    if (std::shared_ptr<Template> source = LoadAbSync(baseId)) loaded.emplace(baseId, std::move(source));
  }
  return loaded;
}

Task SpawnManager::LoadObjAsync(std::vector<int> baseIds, Templates& loaded) {
  // Only the start is put off by a frame; LoadObj then loads everything in one go. `baseIds` is
  // taken by value because it has to last through the wait.
  if (!std::ranges::all_of(baseIds, IsLoaded)) co_await NextFrame();
  loaded = LoadObj(baseIds);
}

void SpawnManager::ReleasObj(int baseId) {
  if (!IsLoaded(baseId)) Log::Error("Ab缓存里没这个id {}", KindOf(baseId));
  // Gives up only the cached pointer; anyone who still holds the shared_ptr keeps the template
  // alive.
  Instance().kinds[KindOf(baseId)].source.reset();
}

bool SpawnManager::IsLoaded(int baseId) { return Instance().kinds[KindOf(baseId)].source != nullptr; }

}  // namespace tt
