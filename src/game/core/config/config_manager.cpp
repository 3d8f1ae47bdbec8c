/*
 * Loads config tables on demand and finds their rows by table, id or path. kTables ties each table
 * to a name, from which its file, list key and row class are derived, and to the ids it owns.
 * GetConfig reads a table on the first request, caches the rows and passes them to Index, which
 * files those with a baseId for the id and path lookups. All of this state sits in the one
 * ConfigManager.
 */
#include "game/core/config/config_manager.h"

#include <algorithm>

#include "game/core/my_addressables.h"

// A row class registers itself wherever its header is compiled.
#include "game/core/config/food_config.h"
#include "game/core/config/furniture_configs.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/config/look_configs.h"
#include "game/core/config/panel_configs.h"
#include "game/core/config/place_configs.h"
#include "game/core/config/template_configs.h"

namespace tt {

DEFINE_TYPE(IConfigModel);
DEFINE_TYPE(ConfigModel);

namespace {

using T = ConfigTableType;

// A new table needs an enum member, a name shared by its file and row class, and a row class whose
// header is compiled. Without a range both ends are 0, so Contains holds for no id and Owning
// never picks the table. Ranges must not overlap, as the first match wins: 1200 gives CharaConfig,
// while 5000 lies in a gap and gives null.
constexpr ConfigTableAttribute kTables[] = {
    {T::Food, "FoodConfig", 0, 1000},
    {T::BagBan, "BagBanConfig", 1000, 1010},
    {T::Chara, "CharaConfig", 1010, 1500},
    {T::Clothes, "ClothesConfig", 1500, 2000},
    {T::Effect, "EffectConfig", 2000, 3500},
    {T::UI, "UIConfig", 3500, 4000},
    {T::Others, "OthersConfig", 4000, 4500},
    {T::SpineClothes, "SpineClothesConfig", 6000, 6100},
    // The arcade games and all that they spawn: the games themselves, their fruit, splashes and scores.
    {T::ArcadeGame, "ArcadeGameConfig", 9000, 9100},
    {T::RoomProperty, "RoomPropertyConfig"},
    {T::interAnimConfig, "InterAnimConfig"},
    {T::DefCharaConfig, "DefCharaConfig"},
    {T::SuitCharaConfig, "SuitCharaConfig"},
    {T::HangUpClothes, "HangUpClothesConfig"},
    {T::SelectRoom, "SelectRoomConfig", 10000, 11000},
    {T::SceneRoom, "SceneRoomConfig", 11000, 31000},
    {T::FurnBan, "FurnBanConfig", 100000, 200000},
    {T::FurnFloor, "FurnFloorConfig"},
    {T::CollectFurnitureBooks, "CollectFurnitureConfig"},
    {T::CollectFurnituresDetail, "CollectFurnsConfig"},
    {T::CollectFurnitureBgCfg, "CollectFurnsBgConfig"},
    {T::DiyClothesConfig, "DiyClothesConfig"},
    {T::DesignFurn, "DesignFurnConfig"},
    {T::MakeupConfig, "MakeupPanelConfig"},
    {T::DressupConfig, "DressupPanelConfig"},
    {T::CharaAttachConfig, "CharaAttachConfig"},
    {T::BeautyConfig, "BeautyPanelConfig"},
    {T::SupermarketConfig, "SupermarketPanelConfig"},
    {T::RequestInfo, "RequestPosConfig"},
    {T::NailConfig, "NailPanelConfig"},
    {T::HairConfig, "HairPanelConfig"},
};

template <class Test>
const ConfigTableAttribute* FindTable(Test test) {
  const auto found = std::ranges::find_if(kTables, test);
  return found == std::end(kTables) ? nullptr : found;
}

// A failure is logged rather than thrown, and the rows read before it are still returned.
// GetConfig caches even an empty result, so a table that failed is not tried again until it is
// dropped.
ConfigManager::Table GetConfigDats(const ConfigTableAttribute& table) {
  ConfigManager::Table rows;
  try {
    const std::shared_ptr<TextAsset> asset = MyAddressables::Load<TextAsset>(table.loadPath());
    if (!asset) throw Error("there is no such file");
    const Value document = ParseJson(asset->text);
    const TypeInfo& rowType = table.RowType();
    ReadContext context;
    for (const Value& stored : document[table.ListKey()].AsList()) {
      // The row is owned before its fields are read, so that an exception from ReadFields does not
      // leak it.
      const std::shared_ptr<IConfigModel> row(static_cast<IConfigModel*>(rowType.create()));
      ReadFields(stored, row->Fields(), context);
      rows.push_back(row);
    }
  } catch (const std::exception& failure) {
    Log::Error("加载不到这个配置表数据：{} ({})", table.loadPath(), failure.what());
  }
  return rows;
}

}  // namespace

std::span<const ConfigTableAttribute> ConfigTableAttribute::All() { return kTables; }

const ConfigTableAttribute* ConfigTableAttribute::Named(std::string_view configType) {
  return FindTable([&](const ConfigTableAttribute& each) { return each.configType == configType; });
}

const ConfigTableAttribute* ConfigTableAttribute::Owning(int id) {
  return FindTable([&](const ConfigTableAttribute& each) { return each.Contains(id); });
}

std::string ConfigTableAttribute::loadPath() const { return fmt::format("general/config/binary/{}.bytes", configType); }

std::string ConfigTableAttribute::ListKey() const { return fmt::format("{}ModelList", configType); }

const TypeInfo& ConfigTableAttribute::RowType() const {
  const TypeInfo* type = TypeInfo::Find(fmt::format("{}Model", configType));
  if (!type) throw Error("{} has no row class", configType);
  return *type;
}

ConfigManager& ConfigManager::Instance() {
  static ConfigManager instance;
  return instance;
}

ConfigTableType ConfigManager::TableOf(const TypeInfo& rowType) {
  // RowType throws when a class is not registered, so every entry up to the match must have one,
  // not just the match.
  const auto* table = FindTable([&](const ConfigTableAttribute& each) { return &each.RowType() == &rowType; });
  if (!table) throw Error("{} is not the row of any table", rowType.name);
  return table->table;
}

const ConfigManager::Table& ConfigManager::GetConfig(ConfigTableType table) {
  ConfigManager& self = Instance();
  if (const auto cached = self.configTableDic.find(table); cached != self.configTableDic.end()) return cached->second;
  const auto* attribute = FindTable([&](const ConfigTableAttribute& each) { return each.table == table; });
  if (!attribute) throw Error("there is no table {}", EnumName(table));
  // A std::map keeps its elements in place, so the returned reference survives the loading of
  // other tables and ends only when this one is dropped.
  const Table& rows = self.configTableDic[table] = GetConfigDats(*attribute);
  self.Index(rows);
  return rows;
}

void ConfigManager::Index(const Table& table) {
  for (const auto& each : table) {
    const auto row = std::dynamic_pointer_cast<const ConfigModel>(each);
    // Rows derived straight from IConfigModel have no baseId and can be reached only through their
    // table.
    if (!row) continue;
    // The first row to claim an id keeps it. A later one stays in its table but is left out of
    // both the id and the path lookup.
    const auto [entry, isNew] = configTableDic_id.try_emplace(row->baseId, row);
    if (isNew) {
      // The raw pointer stays valid because configTableDic_id shares ownership of the row.
      indexedInOrder.push_back(row.get());
    } else {
      Log::Warning("BaseId重复了: {}   {}   {}", row->baseId, entry->second->Type().name, row->Type().name);
    }
  }
}

const ConfigModel* ConfigManager::FindConfigModelItem(int baseId) {
  // Both signs mean the same row: -1200 becomes 1200, which lies in the range of CharaConfig. The
  // clamp comes first because std::abs of the smallest int would overflow.
  const int id = std::abs(std::max(baseId, -INT32_MAX));
  const auto& rows = Instance().configTableDic_id;
  if (!rows.contains(id)) {
    if (const ConfigTableAttribute* owner = ConfigTableAttribute::Owning(id)) GetConfig(owner->table);
  }
  const auto row = rows.find(id);
  return row == rows.end() ? nullptr : row->second.get();
}

const ConfigModel* ConfigManager::GetConfigModelItem(int baseId) {
  const ConfigModel* row = FindConfigModelItem(baseId);
  // Widened first, since the smallest int has no positive counterpart in 32 bits.
  if (!row) Log::Error("没这个键{}", std::abs(int64_t{baseId}));
  return row;
}

int ConfigManager::LoadPath2BaseId(std::string_view path) {
  for (const ConfigTableAttribute& each : kTables) GetConfig(each.table);
  // Rows come in the order they were indexed, so tables loaded before this call are searched ahead
  // of those it loads.
  for (const ConfigModel* row : Instance().indexedInOrder) {
    // An empty load path would occur in any text, so such rows are passed over.
    if (!row->loadPath.empty() && path.find(row->loadPath) != std::string_view::npos) return row->baseId;
  }
  Log::Error("找不到这个路径的BaseId {}", path);
  return 0;
}

// ConfigRows views of the table end here, while rows in the id index live on through their shared
// pointers.
void ConfigManager::DeleConfigTable(ConfigTableType table) { Instance().configTableDic.erase(table); }

// Unlike DeleConfigTable this also lets go of the indexed rows, so pointers from earlier id
// lookups must not be kept across it.
void ConfigManager::CleanCacheConfigTable() { Instance() = ConfigManager(); }

}  // namespace tt
