/*
 * Runs AsyncLoading frame by frame with a made-up reading progress and notes the frame in which it
 * opens the game. Loader sets both callbacks while the node is inactive, so they are in place
 * before the count can start.
 */
#include "game/shell/boot.h"

#include "support/support.h"

namespace tt {
namespace {

struct Loader {
  Loader() {
    Node& node = Node::Create("Loader", {}, false);
    loader = &node.Add<AsyncLoading>();
    loader->progress = [this] { return read; };
    loader->activate = [this] { opened = frames; };
    node.SetActive(true);
  }
  /// Steps until the game is opened, or gives up.
  void Run(int most) {
    // Giving up leaves opened at -1, which fails the lower bounds in the tests.
    for (; frames < most && opened < 0; ++frames) {
      StepFrames(1);
      if (onFrame) onFrame(frames);
    }
  }
  AsyncLoading* loader = nullptr;
  float read = 0;
  int frames = 0, opened = -1;
  std::function<void(int)> onFrame;
};

TEST(SceneLoader, AGameReadAtOnceIsOpenedOnlyOnceTheCountHasReachedAHundred) {
  Loader boot;
  boot.read = 1;
  boot.Run(300);
  // A frame's wait before reading, then one a frame up to a hundred.
  EXPECT_GE(boot.opened, AsyncLoading::kFull);
  EXPECT_LE(boot.opened, AsyncLoading::kFull + 2);
  EXPECT_EQ(boot.loader->shownPercent, AsyncLoading::kFull);
}

TEST(SceneLoader, TheCountWaitsForTheReadingAndNeverPassesIt) {
  Loader boot;
  boot.read = 0.3f;
  int mostShown = 0;
  boot.onFrame = [&](int frame) {
    if (frame < 200) mostShown = std::max(mostShown, boot.loader->shownPercent);
    // Until now the count has stood at 30. It needs 70 more frames to reach 100, and a reading of
    // 0.95 is already enough to let it through.
    if (frame == 200) boot.read = 0.95f;
  };
  boot.Run(400);
  EXPECT_EQ(mostShown, 30);
  EXPECT_GE(boot.opened, 200 + 70);
  EXPECT_LE(boot.opened, 200 + 72);
}

}  // namespace
}  // namespace tt
