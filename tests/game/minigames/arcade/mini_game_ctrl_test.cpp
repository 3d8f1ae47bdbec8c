/*
 * Runs the fruit cutting game inside the whole game to check what MiniGameCtrl borrows from a
 * place and gives back: camera, clock, camera dragging and music. The fixture records the place
 * before a game starts, and ExpectPlaceGivenBack compares against that record after closing, even
 * when restarts came between. A separate test covers the camera widening on its own.
 */
#include "game/minigames/arcade/mini_game_ctrl.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/minigames/fruit/cut_fruit_ctrl.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "support/whole_game.h"

namespace tt {
namespace {

TEST(MiniGameCtrl, CamExpandWidensOnlyScreensNarrowerThanSixteenByNine) {
  struct Case {
    float viewportWidth;  // of a 1920 by 1080 screen
    float size, expected;
  };
  Camera& camera = Node::Create("camera").Add<Camera>();
  // A width of 1440 by 1080 is 4:3. Sixteen by nine is 4/3 times as wide, so the size grows from
  // 5.4 to 7.2 to keep the same width in view. At full width the size stays as it is.
  for (const Case& each : {Case{1440.f / 1920, 5.4f, 7.2f}, Case{1, 5.4f, 5.4f}, Case{1, 3, 3}}) {
    camera.viewport = {Vec2(0), Vec2(each.viewportWidth, 1)};
    camera.size = each.size;
    EXPECT_NEAR(MiniGameCtrl::CamExpand(camera), each.expected, 1e-4) << each.viewportWidth;
  }
}

class ArcadeTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(ByName<RoomNameType>("CatHouse"));
    Camera& cam = *SceneProperty::MainCam();
    // Moved off the middle, because a game puts the camera at 0, 0; a place that was there already
    // could not show whether the camera came back.
    cam.node().SetPosition({placeCamX, cam.node().Position().y, cam.node().Position().z});
    placeCam = cam.node().Position();
    placeSize = cam.size;
    placeMusic = AudioManager::Instance().nowMusicType;
  }

  /// What a game leaves behind must be the place exactly as it was.
  void ExpectPlaceGivenBack() {
    const Camera& cam = *SceneProperty::MainCam();
    EXPECT_EQ(cam.node().Position(), placeCam);
    EXPECT_FLOAT_EQ(cam.size, placeSize);
    EXPECT_EQ(cam.node().LocalAngles(), Vec3(0));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(MoveCam::Instance().canUse);
    EXPECT_EQ(AudioManager::Instance().nowMusicType, placeMusic);
  }

  static constexpr float placeCamX = 3;
  Vec3 placeCam{0};
  float placeSize = 0;
  SoundType placeMusic{};
};

TEST_F(ArcadeTest, AGameHoldsTheCameraOverItselfAndOneCloseStopsItAndGivesThePlaceBack) {
  CutFruitCtrl::CreateCutFruit();
  StepFrames(2);
  const Ref<MiniGameCtrl> game = MiniGameCtrl::instance;
  ASSERT_TRUE(game);
  CutFruitCtrl::CreateCutFruit();  // a second, while the first runs, is refused
  StepFrames(2);
  EXPECT_EQ(MiniGameCtrl::instance, game);
  EXPECT_EQ(SpawnManager::GetUsingCacheBaseId(CutFruitCtrl::baseId_cutFruitMiniGame).size(), 1u);
  const Camera& cam = *SceneProperty::MainCam();
  EXPECT_EQ(Vec2(cam.node().Position()), Vec2(0));
  EXPECT_FALSE(MoveCam::Instance().canUse);

  int closes = 0;
  MiniGameCtrl::onCloseMiniGame().Add(Forever(), [&closes] { ++closes; });
  // As slow motion leaves it: the clock slowed, the view zoomed in, moved and rolled, with a tween still running.
  Time::SetScale(0.1f);
  SceneProperty::MainCam()->size = 3;
  SceneProperty::MainCam()->node().SetLocalAngles({0, 0, 25});
  // Left alive, this tween would go on pulling the camera towards x = 2 after the close. The
  // second check of the place, over a second later, would catch that. It runs in real time, so the
  // slowed clock does not hold it back.
  Tweens::MoveX(SceneProperty::MainCam()->node(), 2, 5).SetRealTime();

  game->CloseMiniGame();
  // The second call has to do nothing: the event is counted once, and the place is not given back
  // twice.
  game->CloseMiniGame();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(game->node().ActiveInHierarchy());
  StepFrames(10);
  ExpectPlaceGivenBack();
  StepSeconds(1.1f);
  EXPECT_FALSE(game);
  EXPECT_FALSE(MiniGameCtrl::instance);
  ExpectPlaceGivenBack();
  // The listener holds a reference to the local counter and is registered under an owner that
  // outlives the test, so it has to be removed by hand.
  MiniGameCtrl::onCloseMiniGame().RemoveAll(Forever());
}

TEST_F(ArcadeTest, RestartsMakeAFreshGameAndAFinalCloseStillGivesBackThePlaceAsItWasBeforeTheFirst) {
  CutFruitCtrl::CreateCutFruit();
  StepFrames(2);
  // Twice, so that a game which is itself a restart is restarted too.
  for (int restart = 0; restart < 2; ++restart) {
    const Ref<MiniGameCtrl> old = MiniGameCtrl::instance;
    // Any score but 0 would do; it shows that the next game starts its own count.
    old->totalScore = 40;
    old->RestartGame();
    StepFrames(2);
    EXPECT_FALSE(old);
    ASSERT_TRUE(MiniGameCtrl::instance);
    EXPECT_TRUE(MiniGameCtrl::instance->WasRestarted());
    EXPECT_EQ(MiniGameCtrl::instance->totalScore, 0);
    // The size to return to is handed from game to game. Were it read afresh at each restart, it
    // would be the size the previous game had set, not the place's.
    EXPECT_FLOAT_EQ(MiniGameCtrl::instance->camLastSize, placeSize);
  }
  MiniGameCtrl::instance->CloseMiniGame();
  StepSeconds(1.1f);
  EXPECT_FALSE(MiniGameCtrl::instance);
  ExpectPlaceGivenBack();
}

}  // namespace
}  // namespace tt
