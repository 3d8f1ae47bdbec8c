#include "game/places/hospital/treatment/wound_game.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/touch/my_coll_button.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using WoundGameTest = PlayStage;

// A sticker is kept whole on the plaster: its middle is held half its size inside each edge, the lower edge first, so
// that one wider than the plaster ends at the upper bound unless it lies below the lower one.
TEST_F(WoundGameTest, AStickerIsKeptWholeOnThePlaster) {
  Node& area = Node::Create("area", place);
  TieZhiHitTar& target = area.Add<TieZhiHitTar>();
  struct Case {
    Vec2 size, dropped, kept;
  };
  const Case cases[] = {
      {{1, 1}, {0.5f, -0.2f}, {0.5f, -0.2f}},    // well inside: where it was dropped
      {{1, 1}, {-3.7f, 1.3f}, {-3.24f, 0.85f}},  // over the top left corner
      {{1, 1}, {5, -3}, {3.18f, -0.85f}},        // past the bottom right
      {{8, 1}, {-4, 0}, {0.26f, 0}},             // too wide, below the lower bound: the lower bound
      {{8, 1}, {1, 0}, {-0.32f, 0}},             // too wide anywhere else: the upper bound
  };
  for (const Case& each : cases) {
    Node& sticker = Node::Create("sticker", place);
    SpriteRenderer& picture = sticker.Add<SpriteRenderer>();
    picture.sprite = Sprite::Create(Texture::Create(
        Pixels(static_cast<int>(each.size.x * kPixelsPerUnit), static_cast<int>(each.size.y * kPixelsPerUnit))));
    sticker.SetPosition(Vec3(each.dropped, 2));
    target.GetTuAnFun(sticker, picture);
    EXPECT_EQ(sticker.Parent(), &area);
    EXPECT_NEAR(sticker.LocalPosition().x, each.kept.x, 1e-4f) << each.dropped.x << ", " << each.dropped.y;
    EXPECT_NEAR(sticker.LocalPosition().y, each.kept.y, 1e-4f) << each.dropped.x << ", " << each.dropped.y;
    EXPECT_EQ(sticker.LocalPosition().z, 0);
  }
}

class Tweezers : public PlayStage {
 protected:
  Tweezers() {
    Node& hanging = Node::Create("tweezers", place);
    Node& tip = Node::Create("hitBox", hanging);
    tip.Add<BoxCollider>().size = Vec2(0.4f);
    tip.SetLocalPosition({0, -1, 0});
    Node::Create("ciGroup", hanging).SetLocalPosition({0, -1, 0});
    tool = &hanging.Add<ShangNieZiTool>();
    tool->nieZiBtn = &Node::Create("grab", place).Add<MyCollButton>();
    tool->rootPos = Vec3(0);
    tool->disNum = 3;
    tool->baseTimeNum = 1;
    StepFrames(1);
  }
  ShangCiHitTar& Thorn(Vec2 at) {
    Node& thorn = Node::Create("thorn", place);
    thorn.SetPosition(Vec3(at, 0));
    Node::Create("spine", thorn);
    ShangCiHitTar& target = thorn.Add<ShangCiHitTar>();
    tool->hitArr.push_back(&target);
    return target;
  }
  int Held() const { return tool->node().Find("ciGroup")->ChildCount(); }

  ShangNieZiTool* tool = nullptr;
};

// Of two spines within reach in one grab only the first listed is taken, and brought up; a grab past none comes back
// empty and swings again.
TEST_F(Tweezers, TakeOneSpinePerGrabInTheirListsOrder) {
  // Side by side, both come within reach at the same moment.
  ShangCiHitTar& first = Thorn({0.3f, -2.2f});
  ShangCiHitTar& second = Thorn({-0.3f, -2.2f});
  tool->PlayZhuaFun();
  EXPECT_FALSE(tool->nieZiBtn->node().ActiveSelf());
  for (int frame = 0; frame < 60 && !first.isOver; ++frame) StepFrames(1);
  EXPECT_TRUE(first.isOver);
  EXPECT_FALSE(second.isOver);
  EXPECT_EQ(Held(), 1);
  EXPECT_FALSE(first.CiPic());
  StepSeconds(1);
  EXPECT_EQ(Held(), 0);  // brought up and thrown away
  EXPECT_TRUE(tool->nieZiBtn->node().ActiveSelf());

  // Swung far to the side, it reaches past both.
  for (int frame = 0; frame < 600 && tool->node().LocalAngles().z > -25; ++frame) StepFrames(1);
  ASSERT_LT(tool->node().LocalAngles().z, -25);
  tool->PlayZhuaFun();
  StepSeconds(2.5f);
  EXPECT_FALSE(second.isOver);
  EXPECT_EQ(Held(), 0);
  EXPECT_TRUE(tool->nieZiBtn->node().ActiveSelf());
}

}  // namespace
}  // namespace tt
