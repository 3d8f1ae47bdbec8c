/*
 * Defines the types of the lock and its saved record.
 */
#include "game/props/kit/lock_item.h"

namespace tt {

DEFINE_TYPE(WLockItemSaveData);
DEFINE_TYPE(Kux_LockItem);

}  // namespace tt
