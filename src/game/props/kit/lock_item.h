#pragma once

// A saved flag for the puzzles and locks of the themed places: whether the player has opened this one. The lock that
// uses it sets it when she opens it by play, and reads it once the place's data has been applied.

#include "game/core/entity/basic_entity.h"

namespace tt {

/// The placement fields of the base record stay at zero: a lock stands where its place's scene puts it.
struct WLockItemSaveData : BasicSaveData {
  RECORD(WLockItemSaveData, BasicSaveData, IsUnLock)
  bool IsUnLock = false;
};

class Kux_LockItem : public BasicEntity {
 public:
  COMPONENT(Kux_LockItem, BasicEntity, IsUnLock)
  SAVED_AS(WLockItem, WLockItemSaveData)

  void SetUnLock(bool value) { IsUnLock = value; }

  bool IsUnLock = false;

 private:
  void SaveTo(WLockItemSaveData& data) const { data.IsUnLock = IsUnLock; }
  void LoadFrom(const WLockItemSaveData& data) { IsUnLock = data.IsUnLock; }
};

}  // namespace tt
