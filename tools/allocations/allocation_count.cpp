// Counts `new` on each thread, for the tests, the driver and the benchmark to see what a frame allocates.

#include "allocations/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

size_t tt::AllocationCount() { return allocations; }

#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
  ++allocations;
  void* memory = std::malloc(size == 0 ? 1 : size);
  return memory ? memory : throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
#endif
