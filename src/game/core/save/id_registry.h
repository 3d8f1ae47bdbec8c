#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/entity/id.h"

namespace tt {

/// The instance numbers that are taken, by a live entity or by a stored record anywhere in the town.
class IdRegistry {
 public:
  // For live entities. Removing an id leaves it taken for as long as a stored record has it.
  void AddId(Id id);
  void RemoveId(Id id);
  /// Replaces what is known of the records stored under one key.
  void SetStored(const std::string& key, const std::vector<Id>& ids);
  /// Frees the number whoever has it.
  void Forget(Id id);

  bool Contains(Id id) const;
  /// The lowest number from `first` to `last` that no entity of the kind has.
  std::optional<int> FirstFree(int baseId, int first, int last) const;

 private:
  struct Use {
    bool live = false;
    int stored = 0;
  };

  template <class F>
  void Change(Id id, F change);

  std::unordered_map<int, std::map<int, Use>> kinds;
  std::unordered_map<std::string, std::vector<Id>> storedByKey;
};

}  // namespace tt
