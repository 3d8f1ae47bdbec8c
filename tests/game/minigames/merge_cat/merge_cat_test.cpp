/*
 * Checks the ball-merging game in two ways: its rules as plain functions, then the whole game with
 * physics running. The game tests open it, put balls straight into the cage, step time, and read
 * the sizes left, the score and the panels. Where balls must touch, their places are worked out
 * from the radii of the balls themselves. The last test keeps best scores in a bare save record,
 * without a game.
 */
#include "game/minigames/merge_cat/merge_cat_ctrl.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/label.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/minigames/arcade/result_panel.h"
#include "game/minigames/merge_cat/cat_ball.h"
#include "game/minigames/merge_cat/merge_cat_rules.h"
#include "game/props/hint_hand.h"
#include "game/shell/game_ui.h"
#include "support/whole_game.h"

namespace tt {
namespace {

using namespace MergeCat;

// From size 1 the points are 2 to the power of size less one: size 4 gives 8 and size 9 gives 256.
// Sizes outside 1 to 9 give nothing.
TEST(MergeCatRules, MergesScoreDoublingPointsForSizesOneToNineOnly) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 8}, {8, 128}, {9, 256}, {10, 0}};
  for (const auto& [size, points] : cases) EXPECT_EQ(MergeScore(size), points) << size;
}

// The table holds both sides of each band's edge. Of 86 draws, 20 give size 0, 30 size 1, 20 size
// 2, 10 size 3, 5 size 4 and one size 5.
TEST(MergeCatRules, DrawsGiveSizesZeroToFiveAndFiveOnlyForTheLastDraw) {
  const std::pair<int, int> cases[] = {{1, 0},  {20, 0}, {21, 1}, {50, 1}, {51, 2}, {70, 2},
                                       {71, 3}, {80, 3}, {81, 4}, {85, 4}, {86, 5}};
  for (const auto& [draw, size] : cases) EXPECT_EQ(SizeOfDraw(draw), size) << draw;
}

// The arguments are the aim, the strip's middle, its half width and the ball's radius. Around a
// middle of 1 the left end is 1 - (3.4 - 0.5) = -1.9.
TEST(MergeCatRules, AimingStaysFlushWithTheEndsOfTheStrip) {
  EXPECT_FLOAT_EQ(ClampAim(9, 0, 3.4f, 0.5f), 2.9f);
  EXPECT_FLOAT_EQ(ClampAim(-9, 1, 3.4f, 0.5f), -1.9f);
  EXPECT_FLOAT_EQ(ClampAim(0.7f, 0, 3.4f, 0.5f), 0.7f);
  // A ball wider than the strip stays in its middle.
  EXPECT_FLOAT_EQ(ClampAim(2, 0, 0.3f, 0.5f), 0);
}

TEST(MergeCatRules, TheWheelSlidesTowardsTheFingerFasterFurtherOutAndNotAtItsMiddle) {
  const Vec2 centre{6, -2};
  constexpr float radius = 1.6f, speed = 1;
  // Half the radius out gives half the speed, -0.5 in a second. The point 0.4 to the left below
  // would give -0.25 by the same sum, but lies near enough to the middle to give 0.
  EXPECT_FLOAT_EQ(WheelStep(centre + Vec2(-0.8f, 0), centre, radius, speed, 1), -0.5f);
  EXPECT_FLOAT_EQ(WheelStep(centre + Vec2(0.8f, 0), centre, radius, speed, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(WheelStep(centre + Vec2(-0.4f, 0.2f), centre, radius, speed, 1), 0);
  // Beyond the rim it goes no faster than at it.
  EXPECT_FLOAT_EQ(WheelStep(centre + Vec2(5, 0), centre, radius, speed, 1), 1);
}

TEST(MergeCatRules, TheCageFloorReachesBelowAnyScreen) {
  EXPECT_FLOAT_EQ(CageFloorHeight(5.4f), 13.2f);
  EXPECT_FLOAT_EQ(CageFloorHeight(7.2f), 12);
}

/// The game over the dog's house, with the first-play hand already seen unless a test says otherwise.
class MergeCatTest : public WholeGame {
 protected:
  /// The top of the cage's floor.
  static constexpr float kSand = -4.7f;

  void SetUp() override {
    Go(ByName<RoomNameType>("DogHouse1"));
    // Must be cleared before a game is opened: the first-play hand holds back control of the ball
    // until its first pass is over.
    SaveManager::DataInfo().needHintMergeCat = false;
  }

  MergeCatCtrl& Open() {
    MergeCatCtrl::CreateMergeCat();
    StepFrames(2);
    const Ref<MergeCatCtrl> game = MiniGameCtrl::instance.As<MergeCatCtrl>();
    // Thrown because a fatal test assertion cannot be used in a function that returns a value.
    if (!game) throw Error("no game");
    return *game;
  }

  /// A dropped ball of that size, at a point of the cage.
  static CatBall& Ball(MergeCatCtrl& game, int size, Vec2 at) {
    // Bypasses the ball in hand, so a test can place several at once. The reference returned is
    // good only while that ball exists, so don't use it after a merge or burst.
    Node& made = Duplicate(*game.ballObj, game.ballPar);
    made.SetActive(true);
    CatBall& ball = made.Require<CatBall>();
    ball.Init(size);
    made.SetPosition({at, 0});
    return ball;
  }

  static std::vector<int> Sizes(const MergeCatCtrl& game) {
    std::vector<int> sizes;
    for (const Ref<CatBall>& ball : game.DroppedBalls()) sizes.push_back(ball->size);
    // Sorted so that tests need not depend on the order in which balls were dropped or merged. The
    // ball still in hand is not among them.
    std::ranges::sort(sizes);
    return sizes;
  }

  static std::string PanelText(std::string_view name) {
    for (const Ref<UIBase>& panel : GameUI::uiIns_List()) {
      if (const Ref<Node> found = panel->node().FindDeep(name)) return found->Require<Label>().Text();
    }
    // A text that no label is expected to show, so a missing one fails the comparison instead of
    // crashing.
    return "none";
  }
};

TEST_F(MergeCatTest, OfThreeTouchingEqualBallsOnePairMergesAndScoresAndTheThirdWaits) {
  MergeCatCtrl& game = Open();
  const float r = Ball(game, 2, {-2, -4}).Radius();
  // Centres two radii apart, so that each ball just touches its neighbour and the middle one
  // touches both.
  Ball(game, 2, {-2 + 2 * r, -4});
  Ball(game, 2, {-2 + 4 * r, -4});
  StepSeconds(2);
  EXPECT_EQ(Sizes(game), (std::vector<int>{2, 3}));
  // 4 points, with no combo bonus, as no merge came before this one.
  EXPECT_EQ(game.totalScore, MergeScore(3));
  EXPECT_EQ(game.mergedMaxBall, 3);
  EXPECT_EQ(game.node().Child("scoreText").Require<TextRenderer>().Text(), "4");
}

TEST_F(MergeCatTest, AGrownBallThatTouchesOneOfItsNewSizeMergesAgainAndBothMergesScoreWithACombo) {
  MergeCatCtrl& game = Open();
  // A size 1 resting on the sand against a size 2, and a second size 1 dropped straight onto it.
  CatBall& big = Ball(game, 2, {0, 0});
  CatBall& resting = Ball(game, 1, {0, 0});
  big.node().SetPosition({0, kSand + big.Radius(), 0});
  resting.node().SetPosition({-big.Radius() - resting.Radius() + 0.05f, kSand + resting.Radius(), 0});
  StepSeconds(1);
  ASSERT_EQ(Sizes(game), (std::vector<int>{1, 2}));
  // The second merge must come from a contact made while the sizes still differed, so that contact
  // has to be on record before the third ball drops.
  ASSERT_TRUE(std::ranges::find(resting.hitedBallList, Ref<CatBall>(&big)) != resting.hitedBallList.end());
  Ball(game, 1, {resting.node().Position().x, -1});
  StepSeconds(3);
  EXPECT_EQ(Sizes(game), (std::vector<int>{3}));
  // 2 for the first merge and 4 for the second, with the bonus once, since only the second follows
  // another merge.
  EXPECT_EQ(game.totalScore, MergeScore(2) + MergeScore(3) + kComboBonus);
}

TEST_F(MergeCatTest, MergesWithinTwoSecondsOfTheLastAddTheComboBonus) {
  MergeCatCtrl& game = Open();
  CatBall& ball = Ball(game, 3, {0, -4});
  for (const auto& [since, points] : {std::pair{1.5, 4 + kComboBonus}, std::pair{2.5, 4}}) {
    game.totalScore = 0;
    // Moves the last merge back in time instead of stepping the game.
    game.lastComboTime = Time::Now() - since;
    game.AddScoreHint(&ball, true);
    EXPECT_EQ(game.totalScore, points) << since;
    EXPECT_DOUBLE_EQ(game.lastComboTime, Time::Now());
  }
  game.totalScore = 0;
  // The last merge was this very moment, yet no bonus comes, and the given 1 point replaces the 4
  // that the ball's size would earn.
  game.AddScoreHint(&ball, false, 1);
  EXPECT_EQ(game.totalScore, 1);
}

TEST_F(MergeCatTest, ABallAtRestInTheFailBandEndsTheGameAndTheBallsExplodeBeforeThePanelShowsTheBest) {
  MergeCatCtrl& game = Open();
  // Without gravity the balls stay where they are put.
  Physics::SetGravity({0, 0});
  // Nor does the largest ball in hand, let go where it hangs above the band.
  game.readyCatBall->ChangeBallSize(5);
  game.ReleaseBall();
  // One that passes through the band and is gone before the next check does not end it.
  CatBall& passing = Ball(game, 0, {-2, 3.9f});
  StepFrames(1);  // a body takes its speed once it is in the world
  passing.rigidbody2D->SetVelocity({0, -3});
  StepSeconds(1.5f);
  EXPECT_TRUE(game.ballMove->canUse);

  Ball(game, 0, {2, -3});
  // At rest as it comes in: the check made on its entry finds it.
  Ball(game, 1, {0, 2.85f});
  StepFrames(2);
  EXPECT_FALSE(game.ballMove->canUse);
  StepSeconds(0.4f);
  EXPECT_TRUE(game.DroppedBalls().empty());
  const int score = game.totalScore;
  // Four balls: the one let go, the one that passed, and the two placed after it. Size does not
  // matter here.
  EXPECT_EQ(score, 4);  // a point for each ball that burst
  EXPECT_FALSE(GameUI::IsUIShowed(UIPanelEnum::UI_MiniGameOverPanel));
  StepSeconds(1);
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_MiniGameOverPanel));
  EXPECT_EQ(PanelText("scoreNum"), "4");
  EXPECT_EQ(PanelText("topScoreNum"), "4");
  EXPECT_EQ(SaveManager::DataInfo().miniGameTopScoreDic.GetOr(MergeCatCtrl::baseId_mergeCatMiniGame), 4);
}

TEST_F(MergeCatTest, TheWarningBandBlinksOnlyOnceALandedBallIsInItAndStopsWhenTheLastLeaves) {
  MergeCatCtrl& game = Open();
  Physics::SetGravity({0, 0});
  CatBall& ball = Ball(game, 0, {0, 1.9f});
  StepFrames(3);
  // The ball hangs in the band but has touched nothing yet, so it does not count as landed.
  EXPECT_FALSE(game.IsWarningBlinking());
  // It lands on another ball, of another size so that the two do not merge.
  CatBall& other = Ball(game, 1, {0, 1.9f});
  other.node().SetPosition({ball.Radius() + other.Radius() + 0.1f, 1.9f, 0});
  StepFrames(1);
  // The gap is 0.1, closed at one unit a second, so 0.3 seconds is enough for them to meet.
  other.rigidbody2D->SetVelocity({-1, 0});
  StepSeconds(0.3f);
  EXPECT_TRUE(ball.isHitOthers);
  EXPECT_TRUE(game.IsWarningBlinking());
  for (const Ref<CatBall>& each : game.DroppedBalls()) each->node().SetPosition({each->node().Position().x, -3, 0});
  StepFrames(3);
  EXPECT_FALSE(game.IsWarningBlinking());
  EXPECT_FLOAT_EQ(game.topEdgeWarningSR->color.a, 0);
}

TEST_F(MergeCatTest, MakingTheWhaleBallWinsAndEndsWithThePanel) {
  MergeCatCtrl& game = Open();
  const float r = Ball(game, 8, {-1.5f, -3}).Radius();
  Ball(game, 8, {-1.5f + 2 * r, -3});
  StepSeconds(1);
  EXPECT_EQ(game.mergedMaxBall, kLargestSize);
  EXPECT_FALSE(game.ballMove->canUse);
  EXPECT_GE(game.totalScore, MergeScore(9));
  StepSeconds(8);
  EXPECT_TRUE(GameUI::IsUIShowed(UIPanelEnum::UI_MiniGameOverPanel));
}

TEST_F(MergeCatTest, TheFirstPlayShowsTheHandUntilTheFirstDropAndNeverAgain) {
  SaveManager::DataInfo().needHintMergeCat = true;
  MergeCatCtrl& first = Open();
  EXPECT_TRUE(first.hintHand->node().ActiveInHierarchy());
  EXPECT_FALSE(first.ballMove->canUse);
  StepSeconds(3.5f);  // the hand's first pass gives the control back
  EXPECT_TRUE(first.ballMove->canUse);
  first.ReleaseBall();
  EXPECT_FALSE(SaveManager::DataInfo().needHintMergeCat);
  EXPECT_FALSE(first.hintHand->node().ActiveInHierarchy());

  first.RestartGame();
  StepFrames(2);
  // Fetched anew, since `first` refers to the game that was restarted. The new one reads the flag
  // that the first drop cleared.
  const Ref<MergeCatCtrl> again = MiniGameCtrl::instance.As<MergeCatCtrl>();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->hintHand->node().ActiveInHierarchy());
  EXPECT_TRUE(again->ballMove->canUse);
}

// Record returns the best after the call, so 12 following 30 still gives 30, and another game's id
// has its own best.
TEST(MiniGameScores, TheBestIsKeptForEachGameAndOnlyBeaten) {
  MyDataInfo info;
  EXPECT_EQ(MiniGameScores::Record(info, 9001, 30), 30);
  EXPECT_EQ(MiniGameScores::Record(info, 9001, 12), 30);
  EXPECT_EQ(MiniGameScores::Record(info, 9003, 5), 5);
  EXPECT_EQ(MiniGameScores::Record(info, 9001, 44), 44);
  EXPECT_EQ(info.miniGameTopScoreDic.GetOr(9003), 5);
}

}  // namespace
}  // namespace tt
