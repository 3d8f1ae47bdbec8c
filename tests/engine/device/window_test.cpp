#include "engine/device/window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

namespace tt {
namespace {

/// The pages that this thread has had the system fault in so far.
long PagesFaulted() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// GL's new texture is a large block that it clears at once: taken where the reserve was, it finds the pages there,
// rather than have the system fault each in within the frame that makes it.
TEST(MemoryReserve, ABlockTakenWhereItWasFindsItsPagesInPlace) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer's malloc holds what is freed back for a while";
#endif
  constexpr size_t kReserved = size_t{24} << 20, kTexture = size_t{16} << 20, kPage = 4096;
  Window::GrowMemoryReserve(kReserved, std::chrono::microseconds(0));
  EXPECT_EQ(Window::MemoryReserved(), 0) << "touched only in the time given";
  Window::GrowMemoryReserve(kReserved, std::chrono::seconds(1));
  ASSERT_EQ(Window::MemoryReserved(), kReserved);

  Window::ReleaseMemoryReserve();
  EXPECT_EQ(Window::MemoryReserved(), 0);
  const long before = PagesFaulted();
  void* texture = std::malloc(kTexture);
  ASSERT_NE(texture, nullptr);
  std::memset(texture, 0, kTexture);
  const long faulted = PagesFaulted() - before;
  std::free(texture);
  Window::DropMemoryReserve();
  EXPECT_LT(faulted, static_cast<long>(kTexture / kPage / 20)) << "of " << kTexture / kPage << " pages";
}

// A pan makes memory ready for the largest copy that it is about to make again, which a turn of the view can make
// larger than the one it was made ready for.
TEST(MemoryReserve, GrowsWhenAskedForMoreThanItWasMadeFor) {
  constexpr size_t kSmall = size_t{4} << 20, kLarge = size_t{12} << 20;
  Window::GrowMemoryReserve(kSmall, std::chrono::seconds(1));
  ASSERT_EQ(Window::MemoryReserved(), kSmall);
  Window::GrowMemoryReserve(kLarge, std::chrono::seconds(1));
  EXPECT_EQ(Window::MemoryReserved(), kLarge);
  Window::GrowMemoryReserve(kSmall, std::chrono::seconds(1));
  EXPECT_EQ(Window::MemoryReserved(), kLarge) << "what is ready stays ready";
  Window::DropMemoryReserve();
  EXPECT_EQ(Window::MemoryReserved(), 0);
}

}  // namespace
}  // namespace tt
