#include "game/places/supermarket/supermarket_room.h"

namespace tt {

DEFINE_TYPE(SupermarketRoom);

}  // namespace tt
