/*
 * Checks which goods the beauty holders accept, which point a thing settles on, and how a brush
 * changes between lying and standing. The fixture builds goods and holders out of plain boxes,
 * fills in their fields and calls InitAll last, so that the set-up sees the finished object. Tests
 * then ask CanInVessel, put things in with InVessel and read back the local position or the
 * collider.
 */
#include "game/props/beauty/holders.h"

#include "engine/physics/collider.h"
#include "game/props/brow_pencil.h"
#include "game/props/theater/makeup_tool.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using enum InterType;

class Holders : public PlayStage {
 protected:
  // Tool can be any goods component with an interType, so the same kind of make-up can be tried
  // under different classes.
  template <class Tool = Ho_Makeup>
  Goods& Makeup(InterType kind) {
    Node& node = AddBox("makeup", {0, 3}, {0.4f, 1});
    node.Add<SortingGroup>();
    auto& tool = node.Add<Tool>();
    tool.interType = kind;
    tool.InitAll();
    return tool;
  }
  /// A holder with its points along the x axis, at `xs`.
  template <class T>
  T& Holder(std::initializer_list<float> xs) {
    Node& node = AddBox("holder", {0, 0}, {2, 1}, {0, 0.5f});
    // The points are made before the holder component is added, so they are already its children
    // when InitAll runs.
    for (const float x : xs) Node::Create("point", node).SetLocalPosition({x, 0.2f, 0});
    auto& holder = node.Add<T>();
    holder.Mytitle = _MyTitleEnum::shelf;
    holder.pointCount = static_cast<int>(xs.size());
    // One thing to a point: three xs give pointCount 3 and maxCount 3.
    holder.maxCount = holder.pointCount;
    holder.InitAll();
    return holder;
  }
  Goods& Ring(Vec2 position) {
    Goods& ring = AddGoods(position);
    ring.node().Add<TevJiezhi>();
    return ring;
  }
};

TEST_F(Holders, TheLipstickAndPencilHoldersTellMakeupByWhatItPaints) {
  auto& lips = Holder<TevKouHongVessel>({0});
  auto& brows = Holder<TevMeibiVessel>({0});
  struct Case {
    const char* what;
    Goods& goods;
    bool lipsTakeIt, browsTakeIt;
  };
  // The kind decides, not the class: TevHuazhuang appears twice and goes into a different holder
  // each time.
  const Case cases[] = {
      {"a lipstick", Makeup(makeup_lips), true, false},
      {"a brow pencil of the shared kind", Makeup(makeup_eyebrow), false, true},
      {"the mansion's brow pencil", Makeup<Qob_MeiBi>(makeup_eyebrow), false, true},
      {"the theatre's brow make-up", Makeup<TevHuazhuang>(makeup_eyebrow), false, true},
      {"the theatre's lip make-up", Makeup<TevHuazhuang>(makeup_lips), true, false},
      {"a blusher", Makeup(makeup_cheek), false, false},
      {"a toy", AddGoods({0, 3}), false, false},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(lips.CanInVessel(each.goods), each.lipsTakeIt) << each.what;
    EXPECT_EQ(brows.CanInVessel(each.goods), each.browsTakeIt) << each.what;
  }
}

// With points at -0.5, 0 and 0.5, a ring let go at 0.1 is 0.6, 0.1 and 0.4 away and takes the
// middle. At 0.2 the middle is gone and 0.5 is 0.3 away against 0.7, so it goes right. At 0.3 only
// -0.5 is left, far as it is.
TEST_F(Holders, EachThingTakesTheFreePointNearestToWhereItWasLetGo) {
  auto& stand = Holder<TevJiezhiVessel>({-0.5f, 0, 0.5f});
  Goods& first = Ring({0.1f, 2});
  stand.InVessel(first, {0.1f, 2, 0});
  StepSeconds(1);
  EXPECT_NEAR(first.localPos().x, 0, 0.01);
  // The middle is taken: the next let go over it goes to the nearer side.
  Goods& second = Ring({0.2f, 2});
  stand.InVessel(second, {0.2f, 2, 0});
  StepSeconds(1);
  EXPECT_NEAR(second.localPos().x, 0.5f, 0.01);
  Goods& third = Ring({0.3f, 2});
  stand.InVessel(third, {0.3f, 2, 0});
  StepSeconds(1);
  EXPECT_NEAR(third.localPos().x, -0.5f, 0.01);
}

TEST_F(Holders, TheBrushTakesTheShapeOfTheLookItShows) {
  Node& node = AddBox("brush", {0, 3}, {0.3f, 1.3f}, {0, 0.65f});
  node.Add<SortingGroup>();
  Node& up = Node::Create("up", node);
  up.Add<BoxCollider>().size = {0.3f, 1.3f};
  up.Get<BoxCollider>()->offset = {0, 0.65f};
  Node& left = Node::Create("left", node);
  left.Add<BoxCollider>().size = {1.4f, 0.3f};
  left.Get<BoxCollider>()->offset = {0, 0.15f};
  auto& brush = node.Add<TevShuazi>();
  brush.up = up;
  brush.left = left;
  brush.InitAll();
  // A reference, so the later checks read the collider as it is at that moment.
  const BoxCollider& own = *node.Get<BoxCollider>();
  // It lies until something stands it up.
  EXPECT_FALSE(brush.IsUp());
  // The box was made 0.3 by 1.3, so this size can only have come from the left look's collider
  // during set-up.
  EXPECT_EQ(own.size, Vec2(1.4f, 0.3f));

  auto& holder = Holder<TevShuaziVessel>({0});
  ASSERT_TRUE(holder.CanInVessel(brush));
  EXPECT_FALSE(holder.CanInVessel(Makeup(makeup_cheek)));
  holder.InVessel(brush);
  EXPECT_TRUE(brush.IsUp());
  EXPECT_TRUE(brush.dontleft);
  EXPECT_EQ(own.size, Vec2(0.3f, 1.3f));
  EXPECT_EQ(own.offset, Vec2(0, 0.65f));

  brush.OutVessel(true);
  EXPECT_FALSE(brush.IsUp());
  // 0.15 is the offset of the left look, so leaving the holder lays the brush down again.
  EXPECT_EQ(own.offset, Vec2(0, 0.15f));
}

}  // namespace
}  // namespace tt
