/*
 * Collects the rows of all tables, writes each table as JSON, and reads the rows back strictly in
 * a later stage. `WriteTables` fills the bake's shared `TableRows`, first with the rows listed
 * under a table's name, then with those that templates make for themselves; `CheckTables` goes
 * through the same rows, so it has nothing to check until they are there. Mistakes are thrown
 * where they are found and caught by a `Try` around each row or template, so one bake can report
 * many.
 */
#include <algorithm>

#include "bake/places.h"
#include "bake/templates.h"
#include "bake/yaml.h"
#include "game/characters/character_data.h"
#include "game/core/config/config_manager.h"
#include "game/core/enums/room_name_type.h"

namespace tt {
namespace {

/// The rows of every table, by the table's name.
struct TableRows {
  // `Shared` makes its objects from the bake, hence the parameter, which is not needed here.
  explicit TableRows(Bake&) {}

  void Add(const ConfigTableAttribute& table, Value row) {
    // Rows of other types need no baseId. The claim comes before the row is stored, so a row with
    // a refused id never reaches its table.
    if (table.RowType().IsA(ConfigModel::StaticType())) ClaimId(table, row);
    byTable[table.configType].push_back(std::move(row));
  }

  void ClaimId(const ConfigTableAttribute& table, const Value& row) {
    const Value* id = row.Find("baseId");
    if (!id) row.Fail("the row has no baseId");
    const int number = FromValue<int>(*id);
    if (!table.Contains(number)) {
      id->Fail(fmt::format("the id {} is outside {}'s range, {} to {}", number, table.configType, table.minId,
                           table.maxId - 1));
    }
    // One map serves all tables, so an id is unique across them. A second claim leaves the first
    // in place, and the message can say where that was.
    const auto [first, isNew] = idsTaken.try_emplace(number, Where(*id));
    if (!isNew)
      id->Fail(fmt::format("the id {} is already used at {}:{}", number, first->second.file, first->second.line));
  }

  std::map<std::string_view, Value::List> byTable;
  std::map<int, SourceLine> idsTaken;
};

Value Merged(const Value& blame, Value::Map defaults, const Value& given) {
  // Defaults are written in no file, so they take the place of `blame` for any mistake reported
  // about them.
  Value row = At(blame, std::move(defaults));
  if (!given.IsNull()) MergeInto(row, At(given, given.AsMap()));
  return row;
}

void AddListedRows(Bake& bake, TableRows& rows, const std::string& name, const Value& list) {
  const ConfigTableAttribute* table = ConfigTableAttribute::Named(name);
  if (!table) list.Fail(fmt::format("there is no table '{}'", name));
  // Rows are added in a plain loop because `TableRows` has no lock and their order matters.
  for (const Value& row : list.AsList()) bake.Try(Where(row), [&] { rows.Add(*table, row); });
}

void AddOwnRows(TableRows& rows, const BakedTemplate& baked) {
  const Value& id = baked.id;
  const ConfigTableAttribute* table = ConfigTableAttribute::Owning(FromValue<int>(id));
  if (!table || !table->RowType().IsA(ConfigModel::StaticType())) {
    id.Fail(fmt::format("the id {} is outside the range of every table of templates", id.AsInt()));
  }
  const TemplateSource& source = *baked.source;
  rows.Add(*table, Merged(id, {{"baseId", id}, {"name", source.name}, {"loadPath", source.LoadPath()}}, baked.row));
  // The template's own row is stored by now, and stays even if a check of its place fails below.
  if (baked.place.IsNull()) return;
  // A host is one of the player's own characters: the roster makes whoever is asked for, so a townsperson's id here
  // would have it make a character that there is none of on every arrival.
  if (const Value* host = baked.place.Find("host");
      host && (!host->IsInt() || host->AsInt() < 0 || host->AsInt() > CharacterData::kCount)) {
    host->Fail(fmt::format("a place's host is one of the player's characters, 1 to {}, or 0 for nobody's home",
                           CharacterData::kCount));
  }
  if (!ParseEnum<RoomNameType>(source.name)) {
    baked.place.Fail(
        fmt::format("{} has no number: give it one in room/{}/<name>.place.yaml", source.name, source.name));
  }
  // The name serves as the room's type, which is why it had to be a known `RoomNameType` above.
  rows.Add(*ConfigTableAttribute::Named("RoomPropertyConfig"),
           Merged(baked.place, {{"roomType", At(baked.place, source.name)}, {"roomName", source.name}}, baked.place));
}

void CheckTables(Bake& bake) {
  ReadContext strict;
  // A misspelt field is then reported rather than passed over.
  strict.refuseUnknownFields = true;
  for (const auto& [name, rows] : bake.Shared<TableRows>().byTable) {
    const TypeInfo& type = ConfigTableAttribute::Named(name)->RowType();
    for (const Value& row : rows) {
      bake.Try(Where(row), [&] {
        const std::unique_ptr<Reflected> read(type.create());
        ReadFields(row, read->Fields(), strict);
        CheckPlaceFields(*read, name);
      });
    }
  }
}
BAKE_STEP(kChecks, CheckTables);

}  // namespace

// Listed rows come first, since some tables keep what concerns them all in their first row.
void WriteTables(Bake& bake) {
  TableRows& rows = bake.Shared<TableRows>();
  const BakedTemplates& templates = bake.Shared<BakedTemplates>();
  for (const Value& tables : templates.tables) {
    for (const auto& listed : tables.AsMap()) {
      bake.Try(Where(listed.second), [&] { AddListedRows(bake, rows, listed.first, listed.second); });
    }
  }
  std::vector<const BakedTemplate*> byId;
  for (const auto& [path, baked] : templates.byPath) {
    if (!baked.id.IsNull()) byId.push_back(&baked);
  }
  // Rows follow their ids, not the paths of their files. Templates with equal ids keep their
  // order, so the later one is reported as the duplicate.
  std::ranges::stable_sort(byId, {}, [](const BakedTemplate* baked) { return baked->id.AsInt(); });
  for (const BakedTemplate* baked : byId) bake.Try(Where(baked->id), [&] { AddOwnRows(rows, *baked); });
  for (const ConfigTableAttribute& table : ConfigTableAttribute::All()) {
    // A table without rows is written too: `[]` makes an empty list for it.
    bake.Write(table.loadPath(), ToJson(Value::Map{{table.ListKey(), rows.byTable[table.configType]}}));
  }
}

}  // namespace tt
