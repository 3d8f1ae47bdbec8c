#include "game/vessels/my_title.h"

namespace tt {

DEFINE_TYPE(MyTitle);

}  // namespace tt
