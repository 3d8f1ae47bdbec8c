/*
 * Builds a small tree of nodes, lets Test_SetChildOrder number it from its root, and compares the
 * sorting orders it hands out. The component works through what is active below it in tree order
 * and is gone from the root a frame later.
 */
#include "game/props/child_order.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/play_stage.h"

namespace tt {
namespace {

using ChildOrder = PlayStage;

TEST_F(ChildOrder, NumbersWhatIsActiveBelowInTreeOrderAndThenGoes) {
  Node& root = AddBox("root", {0, 0}, Vec2(1));
  const auto add = [&](const char* name, Node& parent) -> Node& {
    Node& node = AddBox(name, {0, 0}, Vec2(1));
    node.SetParent(parent);
    return node;
  };
  Node& grouped = add("grouped", root);
  SortingGroup& group = grouped.Add<SortingGroup>();
  SpriteRenderer& inner = add("inner", grouped).Add<SpriteRenderer>();
  add("hidden", root).SetActive(false);
  SpriteRenderer& last = add("last", root).Add<SpriteRenderer>();
  add("bare", root);
  // 99 is a marker: it must survive, because the group on the same node takes the number.
  grouped.Add<SpriteRenderer>().sortingOrder = 99;

  auto& numbering = root.Add<Test_SetChildOrder>();
  // From 10 the numbers rise by 3: the group gets 10, "inner" 13 and "last" 16. "hidden" uses up
  // no number between them.
  numbering.startOrder = 10;
  numbering.SetOrder();

  // The sorting group takes the number rather than the renderer beside it; the inactive one is passed over.
  EXPECT_EQ(group.sortingOrder, 10);
  EXPECT_EQ(grouped.Get<SpriteRenderer>()->sortingOrder, 99);
  EXPECT_EQ(inner.sortingOrder, 13);
  EXPECT_EQ(last.sortingOrder, 16);
  StepFrames(1);
  EXPECT_FALSE(root.Get<Test_SetChildOrder>());
}

}  // namespace
}  // namespace tt
