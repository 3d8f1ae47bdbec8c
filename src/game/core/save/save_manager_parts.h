#pragma once

// What the save manager's three source files share: it is split by concern, saving, reading and the records on disk,
// so that each compiles quickly.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/storage/key_value_file.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/save/save_manager.h"
#include "game/core/save/save_store.h"

namespace tt::SaveFiles {

using SaveStore::MainFile;

/// Every place that can be entered.
std::vector<RoomNameType> Places();
/// Whether the respawn looks through the place's first-visit records for what was thrown away.
bool IsLookedThrough(RoomNameType place);

/// A player-wide record, read from the main file the first time that it is asked for.
template <class T>
T& LoadOnce(std::unique_ptr<T>& slot, std::string_view key) {
  if (!slot) slot = std::make_unique<T>(MainFile().Get<T>(key).value_or(T::GetInitData()));
  return *slot;
}

}  // namespace tt::SaveFiles

namespace tt {

/// Holds one of the manager's flags up for as long as a routine runs, however that ends.
class SaveManager::Busy {
 public:
  Busy(SaveManager& manager, bool SaveManager::*flag) : manager(manager), flag(flag) { manager.*flag = true; }
  ~Busy() {
    if (manager) manager.get()->*flag = false;
  }
  Busy(const Busy&) = delete;

 private:
  Ref<SaveManager> manager;
  bool SaveManager::*flag;
};

}  // namespace tt
