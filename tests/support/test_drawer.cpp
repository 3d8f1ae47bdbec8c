#include "support/test_drawer.h"

namespace tt {

DEFINE_TYPE(TestDrawer);

}  // namespace tt
