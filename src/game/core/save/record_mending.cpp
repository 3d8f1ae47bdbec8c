/*
 * Repairs one set of stored records with the help of its backup. KindsOf takes the set apart into
 * lists of records with their ids, and MendRecords tries to read each one, resetting parts that
 * fail and dropping what stays unreadable. Only if something was damaged does it go through the
 * backup for replacements, after which ToStored puts the lists together again.
 */
#include "game/core/save/record_mending.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/core/entity/save_data.h"

namespace tt::SaveStore {
namespace {

constexpr std::string_view kPartsField = "saveDatas";

enum class Shape { whole, patched, unreadable };

// Reads the whole record and drops the result: a DataError is the one sign of damage looked for
// here.
bool Reads(const Value& record) {
  try {
    FromValue<SaveDataPtr>(record);
    return true;
  } catch (const DataError&) {
    return false;
  }
}

/// As the reader takes it: a part that cannot be read is set to null, and so starts afresh.
Shape Patch(Value& record) {
  if (!record.IsMap()) return Shape::unreadable;
  if (Reads(record)) return Shape::whole;
  Value* parts = record.Find(kPartsField);
  if (!parts || !parts->IsList()) return Shape::unreadable;
  for (Value& part : parts->AsList()) {
    if (!Reads(part)) part = Value();
  }
  // The second reading tells whether the bad parts were the only trouble. If the record's own
  // fields are broken too, it still fails and the record is given up.
  return Reads(record) ? Shape::patched : Shape::unreadable;
}

std::optional<int> KindOf(const std::string& key) {
  try {
    return FromValue<int>(detail::KeyValue(key, 0));
  } catch (const DataError&) {
    return std::nullopt;
  }
}

std::optional<Id> IdOf(int baseId, const Value& record) {
  try {
    // Only the instance number comes from the record; the kind is that of the list it stands in.
    return Id{baseId, FromValue<Id>(record["_id"]).insId};
  } catch (const DataError&) {
    return std::nullopt;
  }
}

/// One kind's list, with the id of each record.
struct Kind {
  std::string key;
  std::vector<std::pair<Id, Value>> records;
};

/// The kinds whose key and list can be read, in their order, with every record that has an id. Counts the rest.
std::vector<Kind> KindsOf(const Value& stored, Mending& mending) {
  std::vector<Kind> kinds;
  if (!stored.IsMap()) {
    mending.isDamaged = true;
    return kinds;
  }
  for (const auto& [key, list] : stored.AsMap()) {
    const std::optional<int> baseId = KindOf(key);
    if (!baseId || !list.IsList()) {
      mending.isDamaged = true;
      // A list of 5 under an unreadable key loses 5, while something that is no list counts as 1,
      // since its size cannot be known.
      mending.lost += list.IsList() ? static_cast<int>(list.AsList().size()) : 1;
      continue;
    }
    Kind& kind = kinds.emplace_back(Kind{key, {}});
    for (const Value& record : list.AsList()) {
      if (const std::optional<Id> id = IdOf(*baseId, record)) {
        kind.records.emplace_back(*id, record);
      } else {
        mending.isDamaged = true;
        ++mending.lost;
      }
    }
  }
  return kinds;
}

// Adding a kind can move the vector's contents, so a reference from an earlier call must not be
// kept across this one.
Kind& KindNamed(std::vector<Kind>& kinds, const std::string& key) {
  const auto found = std::ranges::find(kinds, key, &Kind::key);
  return found != kinds.end() ? *found : kinds.emplace_back(Kind{key, {}});
}

/// Just after the nearest record before it in the backup's list that is in `list`, or first.
void InsertInBackupOrder(Kind& list, const Kind& backup, size_t index, std::pair<Id, Value> record) {
  auto spot = list.records.begin();
  // If the backup has A, B, C, D and the list has only A and D, C looks back past B to A and goes
  // in after it: A, C, D.
  for (size_t before = index; before-- > 0;) {
    const Id id = backup.records[before].first;
    const auto found = std::ranges::find(list.records, id, &std::pair<Id, Value>::first);
    if (found != list.records.end()) {
      spot = found + 1;
      break;
    }
  }
  list.records.insert(spot, std::move(record));
}

Value ToStored(const std::vector<Kind>& kinds) {
  Value stored = Value::Map();
  for (const Kind& kind : kinds) {
    Value::List list;
    for (const auto& [id, record] : kind.records) list.push_back(record);
    // A kind that has lost all its records gets no key.
    if (!list.empty()) stored.Set(kind.key, std::move(list));
  }
  return stored;
}

}  // namespace

IdSet IdsIn(const Value& stored) {
  Mending ignored;
  IdSet ids;
  for (const Kind& kind : KindsOf(stored, ignored)) {
    for (const auto& [id, record] : kind.records) ids.insert(id);
  }
  return ids;
}

Mending MendRecords(Value& stored, const Value& backup, const std::function<IdSet()>& heldElsewhere) {
  Mending mending;
  std::vector<Kind> kinds = KindsOf(stored, mending);
  IdSet held, patched;
  for (Kind& kind : kinds) {
    std::erase_if(kind.records, [&](std::pair<Id, Value>& record) {
      const Shape shape = Patch(record.second);
      if (shape == Shape::unreadable) {
        mending.isDamaged = true;
        ++mending.lost;
        return true;
      }
      held.insert(record.first);
      if (shape == Shape::patched) patched.insert(record.first);
      return false;
    });
  }
  if (!patched.empty()) mending.isDamaged = true;
  // Nothing has been written to `stored` up to here, so a whole set stays as it was.
  if (!mending.isDamaged) return mending;

  const IdSet elsewhere = heldElsewhere();
  // Damage within the backup is counted apart and dropped: it says nothing about the copy being
  // mended.
  Mending ofBackup;
  // Counts only records put in anew, since a patched one was never counted as lost. With 3 lost, 2
  // filled in and 1 patched record replaced, `lost` ends at 1 and `taken` at 3.
  int filledIn = 0;
  for (const Kind& source : KindsOf(backup, ofBackup)) {
    for (size_t index = 0; index < source.records.size(); ++index) {
      const auto& [id, record] = source.records[index];
      // A record of the backup that would itself need patching is passed over.
      if (!record.IsMap() || !Reads(record)) continue;
      Kind& kind = KindNamed(kinds, source.key);
      const auto own = std::ranges::find(kind.records, id, &std::pair<Id, Value>::first);
      // Erasing the id while asking for it lets only the first whole copy in the backup replace
      // the patched record.
      if (patched.erase(id) && own != kind.records.end()) {
        own->second = record;
        ++mending.taken;
      } else if (!held.contains(id) && !elsewhere.contains(id)) {
        InsertInBackupOrder(kind, source, index, {id, record});
        held.insert(id);
        ++mending.taken;
        ++filledIn;
      }
    }
  }
  // What was read nowhere is known only by number: what the backup filled in is taken to be that.
  mending.lost = std::max(0, mending.lost - filledIn);
  stored = ToStored(kinds);
  return mending;
}

}  // namespace tt::SaveStore
