#pragma once

#include <functional>
#include <unordered_set>

#include "engine/core/value.h"
#include "game/core/entity/id.h"

/// Puts back from a file's backup what damage has cost the file. See docs/saving.md.
namespace tt::SaveStore {

using IdSet = std::unordered_set<Id>;

struct Mending {
  /// Whether anything in the copy was damaged.
  bool isDamaged = false;
  /// Records that were damaged or missing and have come from the backup.
  int taken = 0;
  /// Records that could not be read and that the backup had no whole copy of.
  int lost = 0;
};

/// The ids of the records that can be read, of one set of records as stored: a map from kind to a list.
IdSet IdsIn(const Value& stored);

/// Mends one set of records as stored. Whatever cannot be read is left out; a record of which only a part cannot be
/// read keeps the rest, with that part starting afresh. A whole record of the backup then takes the place of a
/// damaged one of the same id, and fills in for one that could not be read at all, as long as neither `stored` nor
/// `heldElsewhere` holds its id: a thing that has moved on since the backup was written must not come back twice.
/// Each keeps its place among its kind, as far as the backup shows it.
/// `heldElsewhere` is asked only when something is damaged.
Mending MendRecords(Value& stored, const Value& backup, const std::function<IdSet()>& heldElsewhere);

}  // namespace tt::SaveStore
