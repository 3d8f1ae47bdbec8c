// First-visit records. Each place is set up in the real scene and saved by the game's own code, so that a first visit
// is rebuilt exactly as any later one.

#include <unistd.h>

#include <algorithm>

#include "bake/templates.h"
#include "bake/yaml.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/storage/data_folder.h"
#include "game/core/active_place.h"
#include "game/core/config/config_manager.h"
#include "game/core/dont_destory.h"
#include "game/core/entity/mul_entity.h"
#include "game/core/events/event_manager.h"
#include "game/core/modules/module_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"
#include "game/core/spawn/save_ctrl.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/game.h"
#include "game/props/init_data_markers.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

using Kind = InitialData::Kind;

/// The game's first scene, standing still, on a data folder that is thrown away.
class Studio {
 public:
  Studio() {
    ConfigManager::CleanCacheConfigTable();
    SaveManager::isSaveInitData = true;
    GameOptions options;
    options.dataDir = folder.string();
    options.seed = 1;
    options.boots = false;
    Game::Start(options);
    ModuleManager::Instance();
  }
  ~Studio() {
    World::Shutdown();
    DataFolder::Close();
    SaveManager::isSaveInitData = false;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  Studio(const Studio&) = delete;

 private:
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("tidetown-bake-{}", getpid());
};

/// Runs game code. An error that it logs is a mistake at `where`.
void Strictly(const SourceLine& where, const std::function<void()>& work) {
  std::string firstError;
  {
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
      if (level == Log::Level::Error && firstError.empty()) firstError = text;
    });
    work();
  }
  if (!firstError.empty()) throw ContentError(where, "while making its first-visit record: {}", firstError);
}

/// The kind's template with what this one thing says differently, so that its set-up sees those values too.
std::shared_ptr<Template> VariantFor(const Thing& thing) {
  const std::shared_ptr<Template> source = SpawnManager::LoadAbSync(thing.baseId);
  if (!source) throw ContentError(thing.where, "the template of '{}' cannot be loaded", thing.name);
  Value description = source->Description();
  description.Set("name", thing.name);
  if (thing.scale) description.Set("scale", ToValue(Vec3(*thing.scale, 1)));
  if (thing.angle) description.Set("angles", ToValue(Vec3(0, 0, *thing.angle)));
  for (const auto& entry : thing.components.AsMap()) {
    if (!description.Find("components")) description.Set("components", Value::List());
    Value::List& components = description.Find("components")->AsList();
    const auto match = std::ranges::find_if(components, [&](const Value& each) { return IsA(each, entry.first); });
    if (match == components.end()) throw ContentError(thing.where, "'{}' has no {}", thing.name, entry.first);
    if (!entry.second.IsNull()) MergeInto(*match, entry.second);
  }
  return Template::FromValue(std::move(description));
}

/// Sets up the entities of one document, and takes them away again.
class Arrangement {
 public:
  Arrangement(const InitialData& data, const std::vector<InitialData>& all) : all(all), place(NumberingOf(data)) {
    ActivePlace::Get().roomType = DontDestory::Instance().nextRoomName = place;
  }
  ~Arrangement() {
    for (const Made& each : made) SpawnManager::CollDeleGoData(each.goData);
    World::FlushDestroyed();
  }
  Arrangement(const Arrangement&) = delete;

  Value Records(const InitialData& data) {
    Ref<Node> holder;
    if (data.kind != Kind::kShared) Strictly(data.where, [&] { holder = MakeRoot(data); });
    if (holder) MakeResidents(*holder, data.where);
    for (const Thing& thing : data.things) Add(thing, holder, 0);

    SaveDataDic records;
    for (const Made& each : made) {
      if (!each.goData) throw ContentError(each.where, "this does not outlast being set up");
      BaseSaveEntity& saveEntity = each.goData.entityBase->saveEntity();
      Strictly(each.where, [&] { records[saveEntity.id().baseId].push_back(saveEntity.GenSaveData()); });
    }
    return ToValue(records);
  }

 private:
  struct Made {
    GoData goData;
    SourceLine where;
  };

  static RoomNameType NumberingOf(const InitialData& data) {
    if (data.kind != Kind::kPlace) {
      return data.name == SaveStore::renBanDataKey ? SaveStore::kDrawerNumbering : SaveStore::kCommonNumbering;
    }
    const std::optional<RoomNameType> place = ParseEnum<RoomNameType>(data.name);
    if (!place) throw ContentError(data.where, "'{}' is not a member of RoomNameType", data.name);
    return *place;
  }

  GoData Make(const Thing& thing, Ref<Node> parent, const Vec3& position) {
    const GoData goData = SpawnManager::CreateObject_WithoutInit(thing.baseId, *VariantFor(thing), parent, position);
    Adopt(goData, thing.where, thing.baseId);
    return goData;
  }

  /// Numbers what was made for the place's records, as the first of its kind, the second, and so on.
  void Adopt(const GoData& goData, const SourceLine& where, int baseId) {
    made.push_back({goData, where});
    const int slot = ++countOfKind[baseId];
    if (slot >= kFirstSpawnedSlot) {
      throw ContentError(where, "a place starts with at most {} of one kind", kFirstSpawnedSlot - 1);
    }
    goData.entityBase->saveEntity().SetId({}, static_cast<int>(place) * kSlotsPerPlace + slot);
    // Parts get no record here: they start as authored, and have their first run on the player's first visit.
    if (const Ref<MulEntity> whole = goData.entityBase.As<MulEntity>()) whole->parts.Clear();
  }

  Ref<Node> MakeRoot(const InitialData& data) {
    Thing thing;
    thing.baseId = data.baseId;
    thing.name = data.name;
    thing.where = data.where;
    const GoData root = Make(thing, {}, Vec3(0));
    if (data.kind == Kind::kPlace) {
      ActivePlace::Get().root = root.obj;
      EventManager::Send(EventID::SetActiveRoom, root);
    } else {
      root.entityBase->InitCycle();
    }
    root.entityBase->Init_FirstRun();
    return root.obj;
  }

  void Add(const Thing& thing, Ref<Node> holder, int depth) {
    constexpr int kMaxDepth = 16;
    if (depth > kMaxDepth) throw ContentError(thing.where, "'{}' comes filled with itself", thing.name);
    if (thing.name.find_first_of("/?") != std::string::npos) {
      throw ContentError(thing.where, "the name of a thing may hold neither '/' nor '?'");
    }
    Ref<Node> object;
    Strictly(thing.where, [&] { object = Place(thing, holder); });
    for (const Thing& inner : ContentsOf(thing)) Add(inner, object, depth + 1);
  }

  Ref<Node> Place(const Thing& thing, Ref<Node> holder) {
    const Ref<Node> parent = ParentOf(thing, holder);
    const Ref<Node> origin = thing.isInVessel || !holder ? parent : holder;
    const Vec3 offset(thing.pos.value_or(Vec2(0)), 0);
    const Vec3 position = origin ? origin->ToWorld(offset) : offset;
    const GoData goData = Make(thing, parent, position);
    goData.entityBase->InitCycle();
    goData.entityBase->Init_FirstRun();
    const Ref<ITransform> transform = goData.entityBase.As<ITransform>();
    if (!transform) return goData.obj;

    const Vec3 authored = transform->endlocalPos;
    if (const Ref<IGoodsEntity> goods = goData.Get<IGoodsEntity>()) {
      goData.entityBase->InitInVessel();
      if (thing.isInVessel && goods->ParentVesselNode() != parent) {
        throw ContentError(thing.where, "'{}' has no room for '{}'", thing.parent, thing.name);
      }
      goods->SettleAsAuthored();
    }
    // A vessel decides where a thing lies in it, unless the author has given a height.
    Vec3 rest = transform->endlocalPos;
    if (!thing.isInVessel || offset.y != 0) rest = Vec3(Vec2(authored), rest.z);
    transform->SetLocalPos(Vec3(Vec2(rest), thing.z.value_or(rest.z)));
    return goData.obj;
  }

  /// The markers of the place are told that its first visit is being made, and each makes her resident; they are
  /// recorded as the place's own things are.
  void MakeResidents(const Node& holder, const SourceLine& where) {
    const std::vector<Ref<Ho_InitDataCreatNPC>> markers = holder.GetAllBelow<Ho_InitDataCreatNPC>(Search::All);
    for (const Ref<Ho_InitDataCreatNPC>& marker : markers) {
      if (marker->npc_id <= 0 || marker->ObjectName().empty()) {
        throw ContentError(where, "{} needs an npc_id and an npcName", marker->node().Path());
      }
    }
    Strictly(where, [] { EventManager::Send(EventID::Init_OnFirstRun); });
    for (const Ref<Ho_InitDataCreatNPC>& marker : markers) {
      if (marker->made.empty()) throw ContentError(where, "{} made nobody", marker->node().Path());
      for (const GoData& goData : marker->made) Adopt(goData, where, goData.entityBase->saveEntity().id().baseId);
      Strictly(where, [&] { Settle(marker->made.front(), !marker->ParentVessel()); });
    }
  }

  /// A resident in no vessel finds the one she stands in, as a thing of the place does, and stays where she stands.
  static void Settle(const GoData& resident, bool findsVessel) {
    const Ref<ITransform> transform = resident.entityBase.As<ITransform>();
    const Ref<IGoodsEntity> goods = resident.Get<IGoodsEntity>();
    if (!transform || !goods) return;
    const Vec3 authored = transform->endlocalPos;
    if (findsVessel) resident.entityBase->InitInVessel();
    goods->SettleAsAuthored();
    if (findsVessel) transform->SetLocalPos(Vec3(Vec2(authored), transform->endlocalPos.z));
  }

  static std::string PathFrom(const Node& holder, const Node& node) {
    std::string path;
    for (const Node* at = &node; at && at != &holder; at = at->Parent().get()) {
      path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
  }

  static Ref<Node> ParentOf(const Thing& thing, Ref<Node> holder) {
    if (thing.parent.empty()) return holder ? holder : ActivePlace::Get().HostNode();
    const Ref<Node> parent = holder ? holder->Find(thing.parent) : SaveCtrl::FindPar(thing.parent + "/" + thing.name);
    if (!parent) throw ContentError(thing.where, "the scene has no node '{}'", thing.parent);
    return parent;
  }

  /// What the thing lists itself, or else what its kind comes filled with.
  const std::vector<Thing>& ContentsOf(const Thing& thing) const {
    const auto nest = std::ranges::find_if(
        all, [&](const InitialData& each) { return each.kind == Kind::kNest && each.baseId == thing.baseId; });
    return thing.things.empty() && nest != all.end() ? nest->things : thing.things;
  }

  const std::vector<InitialData>& all;
  const RoomNameType place;
  std::vector<Made> made;
  std::map<int, int> countOfKind;
};

/// A seed of the records' own, from their name alone, so that the chance that lays out a place's first visit is the
/// same whichever other places are baked before it.
uint64_t SeedOf(std::string_view name) {
  constexpr uint64_t kOffset = 14695981039346656037ull;
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t hash = kOffset;
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  return hash;
}

void BakeInitialRecords(Bake& bake) {
  const std::vector<InitialData>& all = AllInitialData(bake);
  if (all.empty()) return;
  const Studio studio;
  Value nests = Value::Map();
  for (const InitialData& data : all) {
    bake.Try(data.where, [&] {
      Random::Seed(SeedOf(data.name));
      Value records = Arrangement(data, all).Records(data);
      if (data.kind == Kind::kNest) {
        nests.Set(SaveStore::NestKey(data.baseId), std::move(records));
        return;
      }
      const std::string key = data.kind == Kind::kPlace ? std::string(SaveStore::roomDataKey) + data.name : data.name;
      Value document;
      document.Set(SaveStore::InitDataKey(key), std::move(records));
      bake.Write(SaveStore::InitDataPath(key), ToJson(document, JsonStyle::Readable));
    });
  }
  bake.Write(std::string(SaveStore::kNestGoodsPath), ToJson(nests, JsonStyle::Readable));
}
BAKE_STEP(kRecords, BakeInitialRecords);

}  // namespace
}  // namespace tt
