#include "game/core/enums/sound_type.h"

namespace tt {

DESCRIBE_OUTLINED_ENUM(SoundType)

}  // namespace tt
