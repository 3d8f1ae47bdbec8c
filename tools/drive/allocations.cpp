// Counts `new` on the game's thread, so that `stats` can tell how much an idle frame allocates.

#include "drive/allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t tt::DriverAllocations() { return allocations; }

#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  void* memory = std::malloc(size == 0 ? 1 : size);
  return memory ? memory : throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
#endif
