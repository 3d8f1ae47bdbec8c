/*
 * Defines the types of the place, request and hub rows.
 */
#include "game/core/config/place_configs.h"

namespace tt {

DEFINE_TYPE(RoomPropertyConfigModel);
DEFINE_TYPE(RequestPosConfigModel);
DEFINE_TYPE(SelectRoomConfigModel);

}  // namespace tt
