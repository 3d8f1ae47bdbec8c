/*
 * Taps and drags four kinds of prop motion: a row of hopping things, a sign that pans the view,
 * the same sign switched off midway, and a loose thing that returns home. Each test samples
 * positions just before and just after a motion should end, which pins its length. The flags that
 * block touches are checked alongside, since they must come back when the motion ends or is cut
 * short.
 */
#include "game/props/hospital/tap_props.h"

#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using TapProps = PlayStage;

TEST_F(TapProps, ARowHopsInTurnAndTakesTheNextTouchOnlyOnceTheLastHasLanded) {
  auto& row = AddBox("row", {0, 0}, {4, 1}).Add<ManyOnlyClcikGoods>();
  std::vector<Ref<Node>> hoppers;
  for (int i = 0; i < 4; ++i) {
    Node& hopper = Node::Create("duck", row.node());
    hopper.SetLocalPosition({static_cast<float>(i), 0, 0});
    row.goods.emplace_back(hopper);
  }
  StepFrames(1);
  const auto airborne = [&] {
    std::vector<bool> up;
    for (const Ref<Node>& hopper : row.goods) up.push_back(hopper->LocalPosition().y > 0.001f);
    return up;
  };

  Press({0, 0});
  Release();
  // The hops start 0.125 s apart.
  StepSeconds(0.06f);
  EXPECT_EQ(airborne(), (std::vector<bool>{true, false, false, false}));
  StepSeconds(0.26f);
  // At 0.32 s the hops due at 0, 0.125 and 0.25 s have begun, and the fourth, due at 0.375 s, has
  // not.
  EXPECT_EQ(airborne(), (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(row.canClick);
  // Brings the clock to 0.82 s, with the last hopper still on its way; by 0.92 s the row must be
  // free again.
  StepSeconds(0.5f);
  EXPECT_FALSE(row.canClick);
  StepSeconds(0.1f);
  EXPECT_TRUE(row.canClick);
  EXPECT_EQ(airborne(), (std::vector<bool>(4, false)));
}

TEST_F(TapProps, ASignPansTheViewAtAUnitInAFifthOfASecondWithPanningOffMeanwhile) {
  MoveCam& view = MoveCam::Instance();
  // Panning is switched on first, so that finding it off during the pan is the sign's doing.
  view.SetCanUse(true);
  auto& sign = AddBox("sign", {0, 2}, {1, 1}).Add<Qob_ClickMoveCam>();
  sign.targetX = SceneProperty::camPos().x + 10;
  StepFrames(1);
  sign.onTouchClick();
  EXPECT_FALSE(view.canUse);
  EXPECT_FALSE(sign.canClick);
  // The pan over 10 units is still running at 0.45 s and must be over by 0.55 s.
  StepSeconds(0.45f);
  EXPECT_FALSE(sign.canClick);
  StepSeconds(0.1f);
  EXPECT_TRUE(sign.canClick);
  EXPECT_TRUE(view.canUse);

  // Beyond the place, the view stops at its end, and sooner.
  sign.targetX = 100;
  sign.onTouchClick();
  StepSeconds(1);
  EXPECT_NEAR(SceneProperty::camPos().x, MoveCam::GetClampXFun(100), 0.01f);
  EXPECT_TRUE(sign.canClick);
}

TEST_F(TapProps, ASignPutAwayMidPanLeavesTheViewToTheFinger) {
  MoveCam& view = MoveCam::Instance();
  view.SetCanUse(true);
  auto& sign = AddBox("sign", {0, 2}, {1, 1}).Add<Qob_ClickMoveCam>();
  sign.targetX = SceneProperty::camPos().x + 10;
  StepFrames(1);
  sign.onTouchClick();
  StepSeconds(0.2f);
  const float stopped = SceneProperty::camPos().x;
  // Switched off 0.2 s into a pan of about half a second, the sign must stop the view there and
  // still give back both flags.
  sign.node().SetActive(false);
  StepSeconds(0.5f);
  EXPECT_NEAR(SceneProperty::camPos().x, stopped, 0.01f);
  EXPECT_TRUE(view.canUse);
  EXPECT_TRUE(sign.canClick);
}

TEST_F(TapProps, ALooseThingLetGoThreeUnitsFromHomeIsBackInAThirdOfASecond) {
  Node& home = Node::Create("home", place);
  home.SetPosition({0, 0, 0});
  auto& pen = AddBox("pen", {0, 0}, {0.5f, 0.5f}).Add<Qob_OnlyCnTouchGoods>();
  pen.parentT = home;
  StepFrames(1);
  Press({0, 0});
  MoveTo({1.5f, 0});
  MoveTo({3, 0});
  Release();
  // It has set off already, at 0.1 s a unit.
  const float start = pen.node().Position().x;
  ASSERT_GT(start, 2.5f);
  EXPECT_FALSE(pen.canTouch);
  // From 2.9, for example, the way home takes 0.29 s: at 0.24 s the pen is still short of it, and
  // at 0.32 s it has arrived.
  StepSeconds(start * 0.1f - 0.05f);
  EXPECT_GT(pen.node().Position().x, 0.02f);
  StepSeconds(0.08f);
  EXPECT_NEAR(pen.node().Position().x, 0, 0.01f);
  EXPECT_EQ(pen.node().Parent(), &home);
  EXPECT_TRUE(pen.canTouch);
}

}  // namespace
}  // namespace tt
