#pragma once

#include <cstdlib>

#include "engine/core/reflect.h"

namespace tt {

/// Names one entity: the configuration id of its kind, whose sign does not count, and its instance number.
struct Id {
  FIELDS(baseId, insId)

  int baseId = 0;
  int insId = -1;

  bool IsSameBaseId(int other) const { return baseId == other || int64_t{baseId} == -int64_t{other}; }
  bool operator==(const Id& other) const { return insId == other.insId && IsSameBaseId(other.baseId); }
  void Clear() { *this = {}; }
};

// An instance number is 1000 times the number of the place where the entity first appeared, plus a slot. The slots
// below kFirstSpawnedSlot belong to what a place holds on the first visit.
inline constexpr int kSlotsPerPlace = 1000;
inline constexpr int kFirstSpawnedSlot = 201;
inline constexpr int kLastSpawnedSlot = 994;

}  // namespace tt

template <>
struct std::hash<tt::Id> {
  size_t operator()(const tt::Id& id) const {
    return static_cast<size_t>(std::abs(int64_t{id.baseId})) * 1000003 + static_cast<size_t>(id.insId);
  }
};
