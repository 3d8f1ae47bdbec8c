#pragma once

#include <cstddef>

namespace tt {

/// How often this thread has called `new`. Always 0 under the address sanitizer, which needs `new` for itself.
size_t AllocationCount();

}  // namespace tt
