/*
 * Defines the types of the plain entity and its drawer marker.
 */
#include "game/core/entity/basic_entity.h"

namespace tt {

DEFINE_TYPE(BasicEntity);
DEFINE_TYPE(BackBanStuffPoint);

}  // namespace tt
