#include <algorithm>

#include "game/places/preschool/playground.h"
#include "game/props/seats.h"
#include "support/play_stage.h"

namespace tt {
namespace {

class PreschoolTest : public PlayStage {
 protected:
  /// A board that starts at `angle`, with a seat at each end.
  Preschool_QiaoQiaoBan& Seesaw(float angle) {
    Node& root = Node::Create("seesaw", place);
    Node& board = Node::Create("board", root);
    left = &Seat(board, -2);
    right = &Seat(board, 2);
    auto& seesaw = root.Add<Preschool_QiaoQiaoBan>();
    seesaw.RotItem = &board;
    seesaw.LeftV = left;
    seesaw.RightV = right;
    StepFrames(1);
    SetAngle(seesaw, angle);
    return seesaw;
  }
  Chair& Seat(Node& board, float x) {
    auto& seat = AddVessel<Chair>({x, 0}, {1.5f, 2});
    seat.node().SetParent(&board);
    return seat;
  }
  static void SetAngle(Preschool_QiaoQiaoBan& seesaw, float angle) {
    seesaw.RotItem->SetLocalAngles({0, 0, Preschool_QiaoQiaoBan::kTopAngle / 2 - angle});
  }
  /// The lowest and highest angles that the board passes through in that time.
  static std::pair<float, float> Sweep(const Preschool_QiaoQiaoBan& seesaw, float seconds) {
    float low = seesaw.Angle(), high = low;
    for (float t = 0; t < seconds; t += 0.05f) {
      StepSeconds(0.05);
      low = std::min(low, seesaw.Angle());
      high = std::max(high, seesaw.Angle());
    }
    return {low, high};
  }

  Ref<Chair> left, right;
};

// The second rider sets it rocking between the far end and where the board was: the whole way from either end, and
// only part of it from halfway.
TEST_F(PreschoolTest, TwoRidersRockTheBoardFromWhereItWasToAnEnd) {
  struct Case {
    float startAngle;
    bool rightFirst;
    float low, high;
  } const cases[] = {{0, false, 0, 24}, {24, true, 0, 24}, {10, true, 0, 10}};
  for (const Case& c : cases) {
    Preschool_QiaoQiaoBan& seesaw = Seesaw(c.startAngle);
    Toys& first = AddGoods({-8, kGroundY});
    Toys& second = AddGoods({8, kGroundY});
    (c.rightFirst ? right : left)->InVessel(first);
    // A rider alone on a board that is already down on her side leaves it there.
    if (c.startAngle != 10) StepSeconds(1.2);
    (c.rightFirst ? left : right)->InVessel(second);
    StepSeconds(1.1);
    const auto [low, high] = Sweep(seesaw, 2.5f);
    EXPECT_NEAR(low, c.low, 0.3f) << "from " << c.startAngle;
    EXPECT_NEAR(high, c.high, 0.3f) << "from " << c.startAngle;
    seesaw.node().Destroy();
  }
}

// One rider gets off mid-swing: the board goes down on the other's side, at a pace that brings it there from the far
// end in a second, and stays. Once the last is off it stops at once, wherever it is.
TEST_F(PreschoolTest, ARiderLeavingTipsTheBoardToTheOtherAndTheLastStopsIt) {
  Preschool_QiaoQiaoBan& seesaw = Seesaw(0);
  Toys& onLeft = AddGoods({-8, kGroundY});
  Toys& onRight = AddGoods({8, kGroundY});
  left->InVessel(onLeft);
  right->InVessel(onRight);
  StepSeconds(1.5);
  const float z = seesaw.Angle();
  ASSERT_GT(z, 2);
  ASSERT_LT(z, 22);
  onLeft.OutVessel(true);
  StepSeconds((24 - z) / 24 + 0.05f);
  EXPECT_NEAR(seesaw.Angle(), 24, 0.01f);
  EXPECT_EQ(Sweep(seesaw, 1), std::pair(24.f, 24.f));

  left->InVessel(onLeft);
  right->InVessel(onRight);
  StepSeconds(0.5);
  onRight.OutVessel(true);
  StepSeconds(0.1);
  onLeft.OutVessel(true);
  const float stopped = seesaw.Angle();
  EXPECT_GT(stopped, 0.5f) << "it should still have been on its way down";
  const auto [low, high] = Sweep(seesaw, 1);
  EXPECT_FLOAT_EQ(low, stopped);
  EXPECT_FLOAT_EQ(high, stopped);
}

// What reaches the top of the slide goes down, out of reach on the way, and lands at its foot. It is held only for the
// ride: a save taken on the way records it as touchable.
TEST_F(PreschoolTest, TheSlideCarriesWhatRestsAtItsTopToItsFootOutOfReach) {
  auto& top = AddVessel<Vessel>({-4, 2}, {1.5f, 1}, _MyTitleEnum::shelf);
  Node& foot = Node::Create("foot", place);
  foot.SetPosition({3, kGroundY + 0.2f, 0});
  auto& slide = top.node().Add<Preschool_HuaTi>();
  slide.endPos = &foot;
  StepFrames(1);

  Toys& toy = AddGoods({-4, kGroundY});
  top.InVessel(toy);
  StepSeconds(0.6);
  ASSERT_TRUE(toy.node().IsInside(top.node()));
  EXPECT_FALSE(toy.canTouch);
  EXPECT_TRUE(toy.CanTouchUnlocked());
  StepSeconds(1.5);
  EXPECT_FALSE(toy.node().IsInside(top.node()));
  EXPECT_NEAR(toy.node().Position().x, 3, 0.05f);
  EXPECT_TRUE(toy.canTouch);
}

}  // namespace
}  // namespace tt
