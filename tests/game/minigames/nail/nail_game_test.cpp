#include "game/minigames/nail/nail_game.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(NailGame, CamerasWidenOnlyForScreensNarrowerThanTheDesign) {
  struct Case {
    int width, height;
    float size;
  };
  for (const Case& c : {Case{1920, 1080, 5.4f}, Case{2400, 1080, 5.4f}, Case{1024, 768, 7.2f}, Case{960, 540, 5.4f}}) {
    EXPECT_NEAR(NailGame::FitSize(c.width, c.height), c.size, 1e-4f) << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace tt
