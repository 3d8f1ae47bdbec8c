/*
 * Runs the real game for a test, from the boot to the title and on to any place. Waiting is done
 * by stepping the world until a condition holds, so a test goes on only when the title or the
 * place is ready.
 */
#pragma once

#include "game/core/dont_destory.h"
#include "game/game.h"
#include "game/shell/boot.h"
#include "game/shell/loading.h"
#include "game/shell/start_room.h"
#include "game/touch/touch_frame.h"
#include "support/support.h"

namespace tt {

/// The whole game, standing on the title.
class WholeGame : public testing::Test {
 protected:
  WholeGame() {
    // The seed is fixed so that runs can repeat, and the data folder is the test's own.
    GameOptions options{.seed = 1};
    options.dataDir = data.Path().string();
    Game::Start(options);
    StepUntil([] { return !Start_Anim::IsBooting() && !RoomBase::GetInstance<tt::StartRoom>()->IsPreparing(); });
  }
  // The game closes before `data` is destroyed, so its folder is still there while it shuts down.
  ~WholeGame() override { Game::Close(); }

  static void StepUntil(const std::function<bool()>& isDone) {
    // The condition is asked before the first step, so one that already holds costs no time. After
    // 3600 steps the test fails instead of hanging; the assertion leaves only this function, and
    // the caller goes on.
    for (int step = 0; step < 3600 && !isDone(); ++step) StepFrames(1);
    ASSERT_TRUE(isDone());
  }
  static void Settle() {
    StepUntil([] { return !Loading::IsShown(); });
  }
  static void Go(RoomNameType place, bool isGoingIn = true) {
    ASSERT_TRUE(DontDestory::LoadScene(place, isGoingIn));
    Settle();
  }
  static bool IsTouchOn() { return TouchFrame::Instance().allTouchCanUse; }

  TempFolder data;
};

}  // namespace tt
