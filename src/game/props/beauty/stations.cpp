#include "game/props/beauty/stations.h"

namespace tt {

DEFINE_TYPE(TevJingziVessel);
DEFINE_TYPE(TevWuTaiVessel);

}  // namespace tt
