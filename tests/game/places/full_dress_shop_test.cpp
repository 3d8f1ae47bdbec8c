/*
 * Tests the gown shop's moving parts on a bare stage, where each test builds the nodes it needs:
 * the whale that hands out gowns, the bubble that circles it, the fountains with their shared
 * sound, and the slide switch. Their state is an index, a flag or a sound id that one call leaves
 * for the next, so the order of the calls and the time stepped between them decide what is
 * expected.
 */
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/goods/interaction.h"
#include "game/places/full_dress_shop/shop_entrance.h"
#include "game/places/full_dress_shop/shop_props.h"
#include "game/props/bubbles.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using GownShop = PlayStage;

TEST_F(GownShop, TheGownsAreHandedOutInACircleStartingWithTheSecond) {
  CircumSphereManager& whale = Node::Create("whale", place).Add<CircumSphereManager>();
  // With no gowns there is nothing to hand out, and the call gives null instead of reading the
  // empty list.
  EXPECT_EQ(whale.ChangeCloths(), nullptr);

  const SpritePtr a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(), c = std::make_shared<Sprite>();
  whale.cloths = {a};
  EXPECT_EQ(whale.ChangeCloths(), a);
  EXPECT_EQ(whale.ChangeCloths(), a);

  whale.cloths = {a, b, c};
  // The index moves on before the gown is taken: from 0 it goes 1, 2, 0, 1, 2, so b comes first.
  whale.clothIndex = 0;
  std::vector<SpritePtr> handed;
  for (int i = 0; i < 5; ++i) handed.push_back(whale.ChangeCloths());
  EXPECT_EQ(handed, (std::vector<SpritePtr>{b, c, a, b, c}));
}

TEST_F(GownShop, ABubbleGoesBehindOrInFrontOfTheWhaleOnlyAtWaypointsNamedSo) {
  Node& bubbleNode = Node::Create("bubble", place);
  SortingGroup& group = bubbleNode.Add<SortingGroup>();
  CircumSphere& bubble = bubbleNode.Add<CircumSphere>();
  // Only "-1" and "1" set an order; at "2" and "start" the bubble keeps the one it had.
  for (const char* name : {"start", "-1", "2", "1"}) bubble.pos.emplace_back(Node::Create(name, place));

  const int expected[] = {-1, -1, 1, 1};  // at "-1", "2", "1" and round to "start"
  for (const int order : expected) {
    bubble.ChangePoint();
    EXPECT_EQ(group.sortingOrder, order);
  }
  EXPECT_EQ(bubble.currentIndex, 0);
}

class Fountains : public PlayStage {
 protected:
  Fountains() {
    for (int i = 0; i < 2; ++i) {
      FD_Penquan& jet = AddBox("fountain", Vec2(i * 3, 0), Vec2(1)).Add<FD_Penquan>();
      jet.InitAll();
      control.penquans.emplace_back(&jet);
    }
    StepFrames(1);
    // A sound id is set by hand, so that the tests can see whether a tap keeps it or resets it to
    // kNoSound.
    control.audioId = 7;
  }
  void Tap(int index) { control.penquans[index]->onTouchClick(); }

  FountainMasterControl& control = Node::Create("fountains", place).Add<FountainMasterControl>();
};

// The taps fall at 0, 0.3 and 0.6 s. The last one counts, so the half second runs from the tap
// that was accepted and is not prolonged by the one ignored.
TEST_F(Fountains, TwoTapsWithinHalfASecondToggleOnce) {
  Tap(0);
  StepSeconds(0.3);
  Tap(0);
  EXPECT_FALSE(control.penquans[0]->isOpen);
  StepSeconds(0.3);
  Tap(0);
  EXPECT_TRUE(control.penquans[0]->isOpen);
}

TEST_F(Fountains, TheSoundStopsOnlyWhenTheLastJetGoesAndOpeningOneStartsNothing) {
  Tap(0);
  EXPECT_EQ(control.audioId, 7);
  Tap(1);
  EXPECT_EQ(control.audioId, FountainMasterControl::kNoSound);
  // This outlasts the half second in which the second jet would ignore another tap.
  StepSeconds(0.6);
  Tap(1);
  EXPECT_EQ(control.audioId, FountainMasterControl::kNoSound);
}

TEST_F(GownShop, TheSlideSwitchIgnoresTapsWhileItMovesAndThenMovesEverythingBack) {
  ClickMoveToPos& slide = AddBox("switch", Vec2(0), Vec2(1)).Add<ClickMoveToPos>();
  slide.moveTime = 1;
  MoveObjects row, longer;
  for (int j = 0; j < 2; ++j) {
    row.moveObjects.push_back({Vec3(j, 0, 0), Vec3(j, 5, 0), Node::Create("panel", place), nullptr});
  }
  // The entries are copied but still refer to the same two panels, so both rows move them; only
  // "extra" belongs to the longer row alone.
  longer = row;
  longer.moveObjects.push_back({Vec3(0), Vec3(9, 9, 0), Node::Create("extra", place), nullptr});
  // The sign goes with the starting position: hidden once isEnd is true, shown again after the way
  // back.
  longer.moveObjects[0].activeObj = Node::Create("sign", place);
  slide.moveObjects = {row, longer};
  slide.InitAll();
  StepFrames(1);

  slide.onTouchClick();
  EXPECT_FALSE(slide.this_Coll2D()->Enabled());
  StepSeconds(0.3);
  slide.onTouchClick();  // ignored: the collider is off
  // With the 0.3 s before it this makes 1.5 s, beyond the moveTime of 1, so the collider is on
  // again for the next tap.
  StepSeconds(1.2);
  EXPECT_TRUE(slide.isEnd);
  EXPECT_TRUE(slide.this_Coll2D()->Enabled());
  EXPECT_NEAR(row.moveObjects[1].moveObj->LocalPosition().y, 5, 0.01f);
  EXPECT_EQ(longer.moveObjects[2].moveObj->LocalPosition(), Vec3(0));  // beyond the first row's length
  EXPECT_FALSE(longer.moveObjects[0].activeObj->ActiveSelf());

  slide.onTouchClick();
  StepSeconds(1.5);
  EXPECT_FALSE(slide.isEnd);
  EXPECT_NEAR(row.moveObjects[0].moveObj->LocalPosition().y, 0, 0.01f);
  EXPECT_TRUE(longer.moveObjects[0].activeObj->ActiveSelf());
}

}  // namespace
}  // namespace tt
