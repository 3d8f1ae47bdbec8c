#include "game/props/theater/makeup_tool.h"

namespace tt {

DEFINE_TYPE(TevHuazhuang);

}  // namespace tt
