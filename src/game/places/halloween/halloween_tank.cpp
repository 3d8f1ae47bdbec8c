#include "game/places/halloween/halloween_tank.h"

namespace tt {

DEFINE_TYPE(HallowenFishV);
DEFINE_TYPE(HallowenFish);

}  // namespace tt
