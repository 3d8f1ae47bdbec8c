#include "game/props/card_toy.h"

namespace tt {

DEFINE_TYPE(FD_Card);

}  // namespace tt
