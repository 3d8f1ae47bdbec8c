/*
 * Holds the type definition of the row listing an interaction's motions.
 */
#include "game/core/config/inter_anim_config.h"

namespace tt {

DEFINE_TYPE(InterAnimConfigModel);

}  // namespace tt
