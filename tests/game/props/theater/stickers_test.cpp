#include "game/props/theater/stickers.h"

#include "engine/physics/collider.h"
#include "support/play_stage.h"

namespace tt {
namespace {

// Three entries two units apart, under a strip whose entries go round at 2.6 above its middle and at 5 below it.
class StickerStrip : public PlayStage {
 protected:
  StickerStrip() {
    strip.up = &Node::Create("up", strip.node());
    strip.up->SetLocalPosition({0, 2.6f, 0});
    strip.down = &Node::Create("down", strip.node());
    strip.down->SetLocalPosition({0, -1.2f, 0});
    strip.lowest = -5;
    for (float y : {1.f, -1.f, -3.f}) {
      Node& node = Node::Create("entry", strip.node());
      node.SetLocalPosition({0, y, 0});
      node.Add<BoxCollider>();
      auto& entry = node.Add<TevTiezhiItem>();
      entry.tieZhi = &strip;
      strip.ups.emplace_back(entry);
    }
    strip.top = strip.ups.front();
    strip.buttom = strip.ups.back();
    StepFrames(1);
  }
  float Y(int index) const { return strip.ups[index]->node().LocalPosition().y; }
  bool Touchable(int index) const { return strip.ups[index]->thiscoll->Enabled(); }

  TevTieZhi& strip = AddBox("strip", {0, 0}, {1, 3}).Add<TevTieZhi>();
};

TEST_F(StickerStrip, LeftAloneItDriftsUpAndEachEntryThatReachesTheTopComesBackTwoBelowTheLowest) {
  EXPECT_TRUE(Touchable(0));
  EXPECT_FALSE(Touchable(2));  // below the window
  const float start = Y(1);
  StepFrames(100);
  EXPECT_NEAR(Y(1) - start, 100 * TevTieZhi::kDriftSpeed, 1e-3f);
  // The first reaches the top at last, and goes round below the third, untouchable until it rises into the window.
  StepFrames(static_cast<int>((2.6f - Y(0)) / TevTieZhi::kDriftSpeed) + 2);
  EXPECT_NEAR(Y(0), Y(2) - TevTieZhi::kSpacing, 0.02f);
  EXPECT_EQ(strip.buttom, strip.ups[0]);
  EXPECT_EQ(strip.top, strip.ups[1]);
  EXPECT_FALSE(Touchable(0));
}

TEST_F(StickerStrip, DraggedDownPastTheBottomAnEntryComesBackTwoAboveTheTopAndTheDragGoesOnWithoutAStep) {
  const float first = Y(0);
  for (const auto& entry : strip.ups) entry->Drag(0);
  for (const auto& entry : strip.ups) entry->Drag(-250);  // 2.5 units down: the third is below -5
  EXPECT_NEAR(Y(0), first - 2.5f, 1e-4f);
  strip.ups[2]->Check();
  const float cameBack = Y(2);
  EXPECT_NEAR(cameBack, Y(0) + TevTieZhi::kSpacing, 1e-4f);
  EXPECT_EQ(strip.top, strip.ups[2]);
  EXPECT_TRUE(Touchable(2));
  // Another 10 pixels down moves it a tenth of a unit from where it came back.
  strip.ups[2]->Drag(-260);
  EXPECT_NEAR(Y(2), cameBack - 0.1f, 1e-4f);
}

}  // namespace
}  // namespace tt
