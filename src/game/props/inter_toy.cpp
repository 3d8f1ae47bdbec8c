#include "game/props/inter_toy.h"

namespace tt {

InterToy::InterToy() { interType = InterType::commonToy; }

}  // namespace tt
