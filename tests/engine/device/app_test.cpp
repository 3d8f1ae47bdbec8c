#include "engine/device/app.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

// A busy machine draws a whole screen of software GL a few times a second; the game must still play at its own pace,
// or a place change's fades stretch to twice their length.
TEST(App, KeepsGameTimeDownToFivePicturesASecond) {
  const struct {
    std::chrono::steady_clock::duration late;
    int steps;
  } cases[] = {{0ms, 1}, {16ms, 1}, {17ms, 2}, {100ms, 7}, {184ms, 12}, {1s, 12}};
  for (const auto& [late, steps] : cases) {
    EXPECT_EQ(App::StepsForPicture(late), steps) << std::chrono::duration<double>(late).count() << " s late";
  }
}

}  // namespace
}  // namespace tt
