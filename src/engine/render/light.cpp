#include "engine/render/light.h"

namespace tt {

DEFINE_TYPE(Light);

}  // namespace tt
