#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/core/enums/effect_base_id_type.h"
#include "game/core/mono_singleton.h"
#include "game/core/spawn/go_data.h"
#include "game/core/spawn/respawn_queue.h"

namespace tt {

class Template;

/// A creator's chance to set an entity up between the steps of its life.
struct SpawnHooks {
  std::function<void(IEntityBase&)> beforeInitCycle = {};
  std::function<void(IEntityBase&)> beforeDoneData = {};
};

/// The one place where entities come into being and go away.
///
///   Ref<Food> apple = SpawnManager::CreateObject(kApple, tray, position).Get<Food>();
///   SpawnManager::MyDestory(apple, false);
///
/// Positions and rotations are in the world; they default to the origin and to the template's own rotation. A kind
/// without a row or a template is logged and gives an empty GoData. A template with no entity component gets a
/// BasicEntity.
class SpawnManager : public MonoSingleton<SpawnManager> {
 public:
  COMPONENT(SpawnManager, MonoSingleton)

  using Where = std::optional<Vec3>;
  using Templates = std::unordered_map<int, std::shared_ptr<Template>>;
  using GoDataDic = OrderedMap<int, std::vector<GoData>>;
  struct Buckets {
    GoDataDic room, common, renBan;
  };

  void Init() override;

  // Creating

  static GoData CreateObject(int baseId, Ref<Node> parent = {}, Where position = {}, Where rotation = {},
                             const SpawnHooks& hooks = {});
  /// With the id's instance number, if it has one.
  static GoData CreateObject(Id id, Ref<Node> parent = {}, Where position = {}, Where rotation = {},
                             const SpawnHooks& hooks = {});
  /// One that is never saved.
  static GoData CreateObject_Temp(int baseId, Ref<Node> parent = {}, Where position = {}, Where rotation = {},
                                  const SpawnHooks& hooks = {});
  static GoData CreatEffect(EffectBaseIdType effType, Ref<Node> parent = {}, Where position = {}, Where rotation = {});
  /// Without an instance number, InitCycle or Init_DoneData.
  static GoData CreateObject_WithoutInit(int baseId, Ref<Node> parent = {}, Where position = {}, Where rotation = {});
  /// The same from a variant of the kind's template, and so never from the pool.
  static GoData CreateObject_WithoutInit(int baseId, Template& source, Ref<Node> parent = {}, Where position = {});

  // Creating from records

  /// A goods together with what its kind comes filled with; the goods itself comes first.
  static std::vector<GoData> CreateNestObject(int baseId, Ref<Node> parent = {}, Where position = {},
                                              Where rotation = {}, const SpawnHooks& hooks = {});
  /// Makes and places the records' entities under new numbers, and no more. The first holds the rest.
  static std::vector<CrEntity> CreateNestObject_WithoutInit(const SaveDataDic& saveDataDic, Ref<Node> parent = {},
                                                            Where position = {}, Where rotation = {});
  /// Builds the records in one frame, under their stored numbers. Any whose owner is missing goes under `parent`.
  static std::vector<GoData> CreateObjects(const SaveDataDic& saveDataDic, Ref<Node> parent = {}, Where position = {},
                                           Where rotation = {});
  /// Builds the records in one frame, under owners that are live already.
  static void CreatEntitys(std::vector<CrEntity> crEntitys);
  /// Rebuilds a place over several frames, sending the events from OnInstantiateEntityBaseFin to Init_Done. Entries
  /// whose kind is not in `objDics` are left out.
  static Task CreatRoomEntity(std::vector<CrEntity> crEntitys, Templates objDics, bool isReCre = false);

  // Taking away. Spawned entities inside the one given go the same way, each on its own.

  /// Destroys the entity when `isReal`, else parks it in the pool.
  static void MyDestory(Ref<IEntityBase> entity, bool isReal);
  static void MyDestory(Ref<Node> object, bool isReal);
  /// Parks it later, unless it has been taken out of use by then.
  static void MyDestory(Ref<IEntityBase> entity, float delay);
  static void MyDestoryAll(int baseId, bool isReal);
  /// Destroys an instance, live or parked.
  static void CollDeleGoData(GoData goData);
  /// Destroys what is parked, as happens anyway every 30 seconds.
  static void CleanPool();

  // Asking

  /// Kinds in the order they came into use, and the instances of each likewise.
  static std::vector<Ref<IEntityBase>> GetAllUsingEntity();
  /// Those of one class or interface.
  template <class T>
  static std::vector<Ref<T>> GetAllUsingEntity() {
    std::vector<Ref<T>> found;
    for (const Ref<IEntityBase>& entity : GetAllUsingEntity()) {
      if (Ref<T> match = entity.As<T>()) found.push_back(match);
    }
    return found;
  }
  static GoData GetUsingGoData(Id id);
  static std::vector<GoData> GetUsingCacheBaseId(int baseId);
  /// The number that the next entity of the kind would get here; -1, with an error, when none is free.
  static int GetInsId(int baseId);
  /// The same, passing over the numbers in `alsoTaken` too, of records that are yet to be built; none when all are
  /// taken.
  static std::optional<int> FreeInsId(int baseId, const std::unordered_set<Id>& alsoTaken);
  static SavePathType GetSavePathType(const Node& node);
  /// The live entities that can be saved, by bucket.
  static Buckets GetRoomData();
  static void ShowDetail();

  // Templates. Each is kept until the last instance of its kind is destroyed.

  static std::shared_ptr<Template> LoadAbSync(int baseId);
  /// Kinds that cannot be loaded are logged and left out.
  static Templates LoadObj(const std::vector<int>& baseIds);
  /// The same, a frame later unless all are loaded already. `loaded` must outlive the wait.
  static Task LoadObjAsync(std::vector<int> baseIds, Templates& loaded);
  static void ReleasObj(int baseId);
  static bool IsLoaded(int baseId);

  /// The thrown-away goods that wait to come back.
  static RespawnQueue& reDataDic();
  static void AddReData(Id id, bool isForceRe) { reDataDic().AddReData(id, isForceRe); }
  /// Only if the entity can be saved.
  static void AddReData(const BaseSaveEntity& saveEntity);

 private:
  struct Kind {
    std::shared_ptr<Template> source;
    std::vector<GoData> live;
    std::vector<GoData> parked;
    /// When `live` last stopped being empty.
    uint64_t liveSince = 0;
  };

  GoData Create(Id id, bool isTemporary, Ref<Node> parent, Where position, Where rotation, const SpawnHooks& hooks);
  GoData Take(int baseId, Ref<Node> parent, Where position, Where rotation);
  GoData Reuse(int baseId, Ref<Node> parent, Where position, Where rotation);
  GoData Instantiate(int baseId, Template& source, Ref<Node> parent, Where position, Where rotation);
  void Track(int baseId, const GoData& goData);
  void DecPoolFull(int baseId);
  void UntrackTree(Node& root, void (SpawnManager::*then)(const GoData&));
  void Untrack(const GoData& goData);
  void Park(const GoData& goData);
  void DeleGoData(const GoData& goData);
  std::vector<int> LiveKinds() const;
  void EmptyPool();
  Task CleanPoor();
  static Task ParkLater(Ref<IEntityBase> entity, float delay);

  std::unordered_map<int, Kind> kinds;
  uint64_t kindsTakenIntoUse = 0;
  Ref<Node> unusedCachePar;
  Routine sweep;
};

}  // namespace tt
