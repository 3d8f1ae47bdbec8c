#include "game/places/monster_restaurant/ice_cream_show.h"

#include "engine/render/sprite_renderer.h"
#include "support/support.h"

namespace tt {
namespace {

/// A strip of 17 balls, as the machine's: the back place is 16 spacings behind the front one.
struct Strip {
  Strip() {
    Node& node = Node::Create("show", {}, false);
    for (int i = 0; i < 17; ++i) {
      Node& ball = Node::Create(fmt::format("ball{}", i), node);
      ball.Add<Qob_ShowBallItem>();
      Node::Create("ballpic", ball).Add<SpriteRenderer>();
    }
    show = node.Add<Qob_ShowBallTool>();
    node.SetActive(true);
  }

  /// The places of the balls, in the strip's order, to a hundredth.
  std::vector<int> Places() const {
    std::vector<int> places;
    for (Node* ball : show->node().Children())
      places.push_back(static_cast<int>(std::lround(ball->LocalPosition().x * 100)));
    return places;
  }

  static std::vector<int> Row(int front) {
    std::vector<int> places;
    for (int i = 0; i < 17; ++i)
      places.push_back(static_cast<int>(std::lround((-8.74f + ((i + 17 - front) % 17) * 0.95f) * 100)));
    return places;
  }

  Ref<Qob_ShowBallTool> show;
};

TEST(IceCreamShow, RollsInAndStepsRoundOnlyWhenAtRest) {
  Strip strip;
  strip.show->ShowBallFun(2);
  StepSeconds(3);
  strip.show->UpdateBallFun();  // during the roll-in: nothing
  StepSeconds(8);
  ASSERT_TRUE(strip.show->CanStep());
  EXPECT_EQ(strip.Places(), Strip::Row(0));

  strip.show->UpdateBallFun();
  strip.show->UpdateBallFun();  // during the step: nothing more
  StepSeconds(0.5);
  EXPECT_FALSE(strip.show->CanStep()) << "the front ball is still on its way round";
  StepSeconds(4);
  EXPECT_TRUE(strip.show->CanStep());
  EXPECT_EQ(strip.Places(), Strip::Row(1)) << "the front ball in the place that the last one has just left";
}

TEST(IceCreamShow, ANewColourRollsTheRowInAgainFromTheEntrance) {
  Strip strip;
  strip.show->ShowBallFun(1);
  StepSeconds(2);
  strip.show->ShowBallFun(3);
  StepFrames(1);
  for (Node* ball : strip.show->node().Children()) EXPECT_GE(ball->LocalPosition().x, 9.5f);
  EXPECT_FALSE(strip.show->CanStep());
  StepSeconds(11);
  EXPECT_EQ(strip.Places(), Strip::Row(0));
}

}  // namespace
}  // namespace tt
