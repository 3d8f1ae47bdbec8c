/*
 * Plays the fruit-cutting game inside a whole running game and checks its scoring, lives, bombs,
 * watermelons, splashes and per-frame allocation. The fixture enters a room, starts the game and
 * holds it by a reference. The tests call the game or its thrower directly, adding cuts, taking
 * lives or asking for the next decision, rather than swiping. Time is stepped in between, so what
 * is due after a delay can be checked on both sides of it.
 */
#include "game/minigames/fruit/cut_fruit_ctrl.h"

#include "allocations/allocation_count.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/minigames/fruit/create_fruit.h"
#include "game/minigames/fruit/fruit_popups.h"
#include "support/whole_game.h"

namespace tt {
namespace {

class CutFruitTest : public WholeGame {
 protected:
  void SetUp() override {
    Go(ByName<RoomNameType>("CatHouse"));
    CutFruitCtrl::CreateCutFruit();
    StepFrames(2);
    // The fatal check keeps a test's body from running with an empty reference.
    game = CutFruitCtrl::Running();
    ASSERT_TRUE(game);
  }

  int Spawned(int baseId) const { return static_cast<int>(SpawnManager::GetUsingCacheBaseId(baseId).size()); }

  Ref<CutFruitCtrl> game;
};

TEST_F(CutFruitTest, QuickCutsScoreRisingBonusesAndTheFifthAndEighthBurst) {
  Node& fruit = Node::Create("fruit");
  struct Cut {
    float after;          // seconds since the cut before
    int score;            // the total after it
    int combo5, combo10;  // bursts that the cut sets off
  };
  // 2 a cut; the n-th within a second adds 2, 4, 6 for n = 2 to 4, 10 for the fifth, 25 for the eighth.
  const Cut cuts[] = {{0, 2, 0, 0},
                      {0.1f, 6, 0, 0},
                      {0.1f, 12, 0, 0},
                      {0.1f, 20, 0, 0},
                      {0.1f, 32, 1, 0},
                      {0.1f, 34, 0, 0},
                      {0.1f, 36, 0, 0},
                      {0.1f, 63, 0, 1},
                      // The count falls back a second after each cut: these two are no combo.
                      {1.2f, 65, 0, 0},
                      {1.1f, 67, 0, 0}};
  // One game takes all the cuts, so a wrong total carries into the rows after it. The fifth cut
  // takes 20 to 32, 2 for itself and 10 as bonus; the sixth and seventh add the bare 2; the eighth
  // takes 36 to 63.
  for (const Cut& cut : cuts) {
    StepSeconds(cut.after);
    // Counted after the step and right before the cut, so that bursts leaving use during the step
    // do not spoil the difference.
    const int combo5 = Spawned(CutFruitCtrl::baseId_effect_combo5);
    const int combo10 = Spawned(CutFruitCtrl::baseId_effect_combo10);
    game->AddScoreHint(fruit, true);
    EXPECT_EQ(game->totalScore, cut.score);
    EXPECT_EQ(Spawned(CutFruitCtrl::baseId_effect_combo5) - combo5, cut.combo5) << cut.score;
    EXPECT_EQ(Spawned(CutFruitCtrl::baseId_effect_combo10) - combo10, cut.combo10) << cut.score;
  }
}

TEST_F(CutFruitTest, ThreeLivesLostEndTheGameOnceAndTheBoardComesTwoSecondsAndAHalfLater) {
  ASSERT_TRUE(game->HP);
  game->HP->MinusHP(1);
  game->HP->MinusHP(1);
  EXPECT_FALSE(game->isGameOver);
  game->HP->MinusHP(1);
  game->HP->MinusHP(1);  // still falling after the end changes nothing further
  EXPECT_TRUE(game->isGameOver);
  const Ref<Node> board = game->node().FindDeep("resultStandIn");
  ASSERT_TRUE(board);
  StepSeconds(2.5f);
  EXPECT_FALSE(board->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(board->ActiveSelf());
}

TEST_F(CutFruitTest, AGameClosedWhileItsBoardIsDueOpensNoBoardInTheSecondBeforeItGoes) {
  game->HP->ChangeHP(0);
  const Ref<Node> board = game->node().FindDeep("resultStandIn");
  StepSeconds(2);
  game->CloseMiniGame();
  // Now 2.8 seconds after the end, when the board would already have opened, but 0.8 after the
  // close, when the game still exists. A hidden board here shows that closing cancelled it.
  StepSeconds(0.8f);
  ASSERT_TRUE(game);  // still there, a second after the close
  EXPECT_FALSE(board->ActiveSelf());
  StepSeconds(0.5f);
  EXPECT_FALSE(game);
  EXPECT_FALSE(MiniGameCtrl::instance);
}

TEST_F(CutFruitTest, BombsComeNeitherBeforeTheGapNorLaterThanTheLevelForcesThem) {
  CreateFruit& thrower = *game->createFruit;
  for (int round = 0; round < 200; ++round) {
    thrower.noBoomCounter = thrower.creBoomTimes = 0;
    thrower.createLevel = 0;
    int first = 0;
    for (int wave = 1; wave <= 10 && !first; ++wave) {
      // A negative answer means no bomb in this wave; a direction passed in must not be chosen.
      const int direction = thrower.DecCreateBoomDirection({CreateFruit::Bottom});
      if (direction >= 0) {
        first = wave;
        EXPECT_NE(direction, CreateFruit::Bottom);
      }
    }
    // If ten waves bring no bomb, first stays 0 and this check fails too.
    EXPECT_GT(first, 5);
    EXPECT_LE(first, 10);
    // At the top level a bomb is never followed by another in the very next wave.
    thrower.createLevel = 4;
    for (int wave = 0; wave < 30; ++wave) {
      // The inner call is the very next wave, asked for only when this one had a bomb.
      if (thrower.DecCreateBoomDirection({}) >= 0) EXPECT_LT(thrower.DecCreateBoomDirection({}), 0);
    }
  }
}

TEST_F(CutFruitTest, AWatermelonIsDueEachTimeTheScorePassesTheLevelsNextMark) {
  CreateFruit& thrower = *game->createFruit;
  struct Case {
    int level, thrown, score;
    bool due;
  };
  // A mark must be passed, not just reached: at level 0, 200 is not enough and 201 is.
  for (const Case& each : {Case{0, 0, 200, false}, Case{0, 0, 201, true}, Case{1, 0, 301, true}, Case{2, 1, 800, false},
                           Case{2, 1, 801, true}, Case{4, 2, 1201, true}}) {
    thrower.createLevel = each.level;
    thrower.createWatermelonTimes = each.thrown;
    EXPECT_EQ(thrower.IsWatermelonDue(each.score), each.due) << each.level << " " << each.score;
  }
}

TEST_F(CutFruitTest, AJuiceSplashTakesTheColourAndFadesBackIntoThePoolTwoSecondsAndATenthAfter) {
  const Color berry{0.9f, 0.1f, 0.2f, 1};
  const Ref<JuiceSplashEffect> splash =
      SpawnManager::CreateObject_Temp(CutFruitCtrl::juiceSplashEffect_baseId, game->node()).Get<JuiceSplashEffect>();
  ASSERT_TRUE(splash && splash->SR);
  splash->DoSplash(berry, 2);
  EXPECT_EQ(splash->SR->color, berry);
  StepSeconds(1.05f);
  EXPECT_FLOAT_EQ(splash->node().LocalScale().x, 2);
  EXPECT_FLOAT_EQ(splash->SR->color.a, 1);
  StepSeconds(0.55f);
  EXPECT_LT(splash->SR->color.a, 1);
  EXPECT_TRUE(splash->IsLive());
  // 2.2 seconds in all. The pool keeps the object, so its colour can still be read below.
  StepSeconds(0.6f);
  EXPECT_FALSE(splash->IsLive());
  EXPECT_FLOAT_EQ(splash->SR->color.a, 1);  // opaque again for its next use
}

TEST_F(CutFruitTest, AGameWaitingBetweenWavesAllocatesNothingInAFrame) {
  StepSeconds(1);
  // Taken after a second of play, so that what opening the game allocates is not counted.
  const size_t before = AllocationCount();
  StepFrames(10);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace tt
