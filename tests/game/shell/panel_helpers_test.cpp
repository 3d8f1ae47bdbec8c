/*
 * Checks two pieces of geometry on small scenes built from JSON: the scroll position that brings
 * an item to the middle of a list, and the world position of a rectangle's centre.
 */
#include "game/shell/panel_helpers.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using PanelHelpers = PanelStage;

TEST_F(PanelHelpers, ScrollingToAnItemCentresItAsFarAsTheListReaches) {
  Node& list =
      Show(R"({"components": [{"type": "UiRect", "size": [400, 100]}, {"type": "ScrollView", "content": "row"}],
    "children": [{"name": "row", "components": [{"type": "UiRect", "size": [1400, 100]}],
                  "children": [{"name": "item", "components": [{"type": "UiRect", "size": [100, 100]}]}]}]})");
  Node& item = list.Child("row/item");
  // The row is 1400 wide in a view of 400, so it can scroll by 1000. An item 250 right of the
  // middle gives 0.5 + 250 / 1000 = 0.75; 650 would give 1.15 and is held to 1.
  for (const auto& [x, expected] : {std::pair{0.f, 0.5f}, {250.f, 0.75f}, {650.f, 1.f}, {-650.f, 0.f}}) {
    item.SetLocalPosition({x, 0, 0});
    const Vec2 position = ScrollRectNevigate(list.Require<ScrollView>(), item.Require<UiRect>());
    EXPECT_NEAR(position.x, expected, 0.001) << x;
    EXPECT_EQ(position.y, 0) << "the list is no taller than its view";
  }
}

TEST_F(PanelHelpers, TheMiddleOfARectangleIsFoundWhereverItsPivotLies) {
  Node& box = Show(R"({"components": [{"type": "UiRect", "size": [400, 400]}],
    "children": [{"name": "item", "components": [{"type": "UiRect", "size": [100, 40]}]}]})");
  box.SetLocalPosition({300, -100, 0});
  box.SetLocalScale({2, 2, 1});
  UiRect& item = box.Child("item").Require<UiRect>();
  for (const auto& [pivot, expected] :
       {std::pair{Vec2(0.5f), Vec2(320, -60)}, {Vec2(0, 0), Vec2(420, -20)}, {Vec2(1, 0.5f), Vec2(220, -60)}}) {
    item.SetPivot(pivot);
    // Set again after every pivot, so the sums start from (10, 20). With pivot (0, 0) the centre
    // lies 50 and 20 further on: x = 300 + 2 * (10 + 50) = 420, y = -100 + 2 * (20 + 20) = -20.
    item.node().SetLocalPosition({10, 20, 0});
    const Vec3 middle = canvas->ToLocal(ConvertLocalPosToWorldPos(item));  // in the canvas's pixels
    EXPECT_NEAR(middle.x, expected.x, 0.01) << pivot.x;
    EXPECT_NEAR(middle.y, expected.y, 0.01) << pivot.y;
    const Vec2 drawn = canvas->ToLocal(Vec3(item.WorldArea().Center(), 0));
    EXPECT_NEAR(glm::distance(Vec2(middle), drawn), 0, 0.01) << pivot.x;
  }
}

}  // namespace
}  // namespace tt
