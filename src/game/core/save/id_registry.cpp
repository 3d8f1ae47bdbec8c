/*
 * Keeps, for each kind, a sorted map of the numbers in use, where presence alone means taken. Live
 * entities and stored records both change it through one helper, which drops a number once neither
 * has it.
 */
#include "game/core/save/id_registry.h"

#include <algorithm>

namespace tt {

template <class F>
void IdRegistry::Change(Id id, F change) {
  if (id.insId < 0) return;
  std::map<int, Use>& numbers = kinds[id.baseId];
  const auto entry = numbers.try_emplace(id.insId).first;
  change(entry->second);
  if (!entry->second.live && entry->second.stored == 0) numbers.erase(entry);
}

void IdRegistry::AddId(Id id) {
  Change(id, [](Use& use) { use.live = true; });
}

void IdRegistry::RemoveId(Id id) {
  Change(id, [](Use& use) { use.live = false; });
}

void IdRegistry::SetStored(const std::string& key, const std::vector<Id>& ids) {
  for (const Id id : std::exchange(storedByKey[key], ids)) Change(id, [](Use& use) { --use.stored; });
  for (const Id id : ids) Change(id, [](Use& use) { ++use.stored; });
}

void IdRegistry::Forget(Id id) {
  // Left in a list, the id would be counted down to -1 by the next SetStored, and its number would
  // stay taken.
  for (auto& [key, ids] : storedByKey) std::erase(ids, id);
  Change(id, [](Use& use) { use = {}; });
}

bool IdRegistry::Contains(Id id) const { return !FirstFree(id.baseId, id.insId, id.insId); }

std::optional<int> IdRegistry::FirstFree(int baseId, int first, int last) const {
  const auto kind = kinds.find(baseId);
  if (kind == kinds.end()) return first;
  int number = first;
  // With 1, 2 and 4 taken, 1 to 9 gives 3, and 1 to 2 gives nothing.
  for (auto taken = kind->second.lower_bound(first); taken != kind->second.end() && taken->first == number; ++taken) {
    if (number++ == last) return std::nullopt;
  }
  return number;
}

}  // namespace tt
