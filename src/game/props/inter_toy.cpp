/*
 * Gives toys that offer motions commonToy as their starting interaction type.
 */
#include "game/props/inter_toy.h"

namespace tt {

DEFINE_TYPE(InterToy);

InterToy::InterToy() { interType = InterType::commonToy; }

}  // namespace tt
