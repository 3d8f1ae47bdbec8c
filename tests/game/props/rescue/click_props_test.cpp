/*
 * Covers four props that answer a tap or move by themselves: a toy that makes goods, a hanging
 * rope, a pulsing bubble and a monitor that changes pictures. The toy is spawned from its real id
 * and then told what to make and how often. The others are built from bare nodes without a stage,
 * so each of those tests destroys its own nodes at the end. Results are read after stepping frames
 * or seconds, since the props do their work over time.
 */
#include "game/props/rescue/click_props.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/props/rescue/rope.h"
#include "game/props/rescue/shelves.h"
#include "game/touch/touch_item.h"
#include "support/play_stage.h"

namespace tt {
namespace {

constexpr int kTreatJar = 28501, kKelpBall = 28502, kNoSuchGoods = 987654;

class GoodsToy : public PlayStage {
 protected:
  RC_ClickCreateGoods& Toy(int makes, int times) {
    RC_ClickCreateGoods& toy =
        *SpawnManager::CreateObject(kTreatJar, place, Vec3(0, kGroundY, 0)).Get<RC_ClickCreateGoods>();
    StepFrames(1);
    // Set after the spawned toy has had its first frame, replacing the values it came with.
    toy.toCreate_BaseId = makes;
    toy.maxNum = times;
    toy.onCreateSth.Add(&toy, [this] { ++made; });
    return toy;
  }

  int made = 0;
};

TEST_F(GoodsToy, AFailedSpawnIsLoggedAndTheToyStaysAsItWas) {
  RC_ClickCreateGoods& toy = Toy(kNoSuchGoods, 1);
  {
    // The braces keep the expected error to this one call, so an error logged in the second that
    // follows is not covered by it.
    const ExpectedError logged(std::to_string(kNoSuchGoods));
    toy.ToCreateSth();
  }
  StepSeconds(1);
  EXPECT_EQ(made, 0);
  // The failed attempt is not counted, so the toy still has its one use left.
  EXPECT_EQ(toy.maxNum, 1);
  EXPECT_TRUE(toy.canTouch);
  EXPECT_TRUE(toy.node().ActiveInHierarchy());
}

TEST_F(GoodsToy, TwoQuickTapsMakeTwoAndTheLastMadeTakesTheToyAway) {
  RC_ClickCreateGoods& toy = Toy(kKelpBall, 2);
  toy.ToCreateSth();
  toy.ToCreateSth();
  EXPECT_EQ(made, 2);
  // Touch is refused at once, while the toy itself takes up to 0.6 s to vanish, which keeps a
  // third tap from making another.
  EXPECT_FALSE(toy.canTouch);
  StepSeconds(0.6);
  EXPECT_FALSE(toy.node().ActiveInHierarchy());
}

TEST(RescueRope, ItsFirstPointStaysOnTheStartAndItsLastFollowsTheEnd) {
  Node& parent = Node::Create("ropes");
  Node& start = Node::Create("start", parent);
  Node& end = Node::Create("end", parent);
  start.SetLocalPosition({0, 2, 0});
  end.SetLocalPosition({3, 2, 0});
  Node& line = Node::Create("rope", parent);
  line.Add<LineRenderer>();
  RC_RopeBridge& rope = line.Add<RC_RopeBridge>();
  rope.StartPoint = start;
  rope.EndPoint = end;
  // 35 points make 34 links, 34 * 0.15 = 5.1 units of rope across a gap of 3, so it has slack to
  // sag.
  rope.ropeSegLen = 0.15f;
  StepFrames(1);
  ASSERT_EQ(rope.Segments().size(), 35u);
  for (int step = 0; step < 60; ++step) {
    StepFrames(1);
    // Checked in every frame, as a start that slips and is pulled back would be missed by one look
    // at the end.
    EXPECT_EQ(rope.Segments().front().posNow, Vec2(0, 2));
  }
  // Hanging between the two, lower in the middle than at either end.
  EXPECT_LT(rope.Segments()[17].posNow.y, 1.5f);
  end.SetLocalPosition({-2, 0, 0});
  StepSeconds(1);
  EXPECT_NEAR(glm::distance(rope.Segments().back().posNow, Vec2(-2, 0)), 0, 0.05f);
  parent.Destroy();
}

TEST(RescueBubble, ComesBackInsideItsRangeByItsStepAFrame) {
  struct Case {
    float from;
    float after;
  };
  // The step is 0.003: 0.5 grows to 0.503 and 1.5 shrinks to 1.497, while a bubble at 1.0 begins
  // by shrinking.
  for (const Case& each : {Case{0.5f, 0.503f}, Case{1.5f, 1.497f}, Case{1.0f, 0.997f}}) {
    Node& bubble = Node::Create("bubble");
    bubble.SetLocalScale(Vec3(each.from));
    bubble.Add<RC_BubbleScale>();
    StepFrames(1);
    EXPECT_NEAR(bubble.LocalScale().x, each.after, 1e-4f) << each.from;
    bubble.Destroy();
  }
}

TEST(RescueMonitor, WithAnOffScreenAFullRoundTakesOneTapMoreThanItHasPictures) {
  Node& monitor = Node::Create("monitor");
  RC_ClickChangeFade& screen = monitor.Add<RC_ClickChangeFade>();
  for (int k = 0; k < 3; ++k) screen.childTrans.push_back(Node::Create("picture", monitor).Add<SpriteRenderer>());
  Node& off = Node::Create("off", monitor, false);
  screen.GuanJiShow = off;
  StepFrames(1);
  // Gives the index of the opaque picture, -1 for the off screen and -2 for neither, as in the
  // middle of a fade.
  const auto shown = [&] {
    for (int k = 0; k < 3; ++k) {
      if (screen.childTrans[k]->color.a > 0.99f) return k;
    }
    return off.ActiveSelf() ? -1 : -2;
  };
  std::vector<int> seen;
  for (int tap = 0; tap < 5; ++tap) {
    screen.ChangeContent();
    // Long enough for the fade to finish, or shown would find no opaque picture.
    StepSeconds(0.8);
    seen.push_back(shown());
  }
  // 1, 2, off, 0, 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, 0, 1}));
  monitor.Destroy();
}

}  // namespace
}  // namespace tt
