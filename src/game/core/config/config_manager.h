#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/reflect.h"

namespace tt {

/// A row of any table. The rows of table "FoodConfig" are of the class "FoodConfigModel".
class IConfigModel : public Record {
 public:
  RECORD(IConfigModel, Record)
};

/// The row of something that can be spawned.
class ConfigModel : public IConfigModel {
 public:
  RECORD(ConfigModel, IConfigModel, baseId, loadPath, name)

  int baseId = 0;
  std::string loadPath;
  std::string name;
};

ENUM(ConfigTableType, none, Food, BagBan, Chara, Clothes, Effect, UI, Others, SpineClothes, RoomProperty,
     interAnimConfig = 12, DefCharaConfig, SuitCharaConfig, HangUpClothes, SelectRoom, SceneRoom, FurnBan, FurnFloor,
     CollectFurnitureBooks = 22, CollectFurnituresDetail, CollectFurnitureBgCfg, DiyClothesConfig, DesignFurn,
     MakeupConfig, DressupConfig, CharaAttachConfig, BeautyConfig, SupermarketConfig, RequestInfo, NailConfig,
     HairConfig, ArcadeGame);

/// What is known of a table without loading it.
struct ConfigTableAttribute {
  ConfigTableType table;
  std::string_view configType;
  /// The ids that the table owns, from `minId` up to but not including `maxId`.
  int minId = 0, maxId = 0;

  static std::span<const ConfigTableAttribute> All();
  /// By the table's name, "FoodConfig"; null when there is none.
  static const ConfigTableAttribute* Named(std::string_view configType);
  /// The table in whose range the id lies, or null.
  static const ConfigTableAttribute* Owning(int id);

  bool Contains(int id) const { return minId <= id && id < maxId; }
  std::string loadPath() const;
  /// The key of the rows in the table's document.
  std::string ListKey() const;
  const TypeInfo& RowType() const;
};

/// A table's rows in document order, as their own class. Valid until the table is dropped.
template <class Row>
class ConfigRows {
 public:
  using Stored = std::shared_ptr<const IConfigModel>;
  struct Iterator {
    const Stored* at;
    const Row& operator*() const { return static_cast<const Row&>(**at); }
    Iterator& operator++() { return ++at, *this; }
    bool operator==(const Iterator&) const = default;
  };

  explicit ConfigRows(std::span<const Stored> rows) : rows(rows) {}

  Iterator begin() const { return {rows.data()}; }
  Iterator end() const { return {rows.data() + rows.size()}; }
  size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  const Row& operator[](size_t index) const { return *Iterator{&rows[index]}; }

  /// The first row that passes the test, or null.
  template <class Test>
  const Row* Find(Test test) const {
    for (const Row& row : *this) {
      if (test(row)) return &row;
    }
    return nullptr;
  }
  /// The first row whose field has that value: `Find(&RoomPropertyConfigModel::roomType, place)`.
  template <class F, class Owner, class V>
  const Row* Find(F Owner::*field, const V& value) const {
    return Find([&](const Row& row) { return row.*field == value; });
  }

 private:
  std::span<const Stored> rows;
};

/// Loads each table when it is first asked for, and keeps it. A table that cannot be loaded is logged once and is
/// empty.
class ConfigManager {
 public:
  using Table = std::vector<std::shared_ptr<const IConfigModel>>;

  static ConfigManager& Instance();

  /// `for (const FoodConfigModel& food : ConfigManager::GetConfigModels<FoodConfigModel>())`
  template <std::derived_from<IConfigModel> Row>
  static ConfigRows<Row> GetConfigModels() {
    static const ConfigTableType table = TableOf(Row::StaticType());
    return ConfigRows<Row>(GetConfig(table));
  }
  static const Table& GetConfig(ConfigTableType table);

  /// The row with that id, whatever its sign. Null, with an error, when there is none.
  static const ConfigModel* GetConfigModelItem(int baseId);
  /// Null too when the row is of another table.
  template <std::derived_from<ConfigModel> Row>
  static const Row* GetConfigModelItem(int baseId) {
    return dynamic_cast<const Row*>(GetConfigModelItem(baseId));
  }
  /// Null, without a word, when there is none.
  static const ConfigModel* FindConfigModelItem(int baseId);
  /// The id of the first row whose load path occurs in `path`; 0, with an error, when none does. Loads every table.
  static int LoadPath2BaseId(std::string_view path);

  /// The table is read again next time. Its rows can still be found by id.
  static void DeleConfigTable(ConfigTableType table);
  static void CleanCacheConfigTable();

 private:
  static ConfigTableType TableOf(const TypeInfo& rowType);
  void Index(const Table& table);

  std::map<ConfigTableType, Table> configTableDic;
  std::unordered_map<int, std::shared_ptr<const ConfigModel>> configTableDic_id;
  std::vector<const ConfigModel*> indexedInOrder;
};

}  // namespace tt
