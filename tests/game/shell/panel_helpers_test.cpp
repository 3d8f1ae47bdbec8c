#include "game/shell/panel_helpers.h"

#include "engine/ui/scroll_view.h"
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
  for (const auto& [x, expected] : {std::pair{0.f, 0.5f}, {250.f, 0.75f}, {650.f, 1.f}, {-650.f, 0.f}}) {
    item.SetLocalPosition({x, 0, 0});
    const Vec2 position = ScrollRectNevigate(list.Require<ScrollView>(), item.Require<UiRect>());
    EXPECT_NEAR(position.x, expected, 0.001) << x;
    EXPECT_EQ(position.y, 0) << "the list is no taller than its view";
  }
}

}  // namespace
}  // namespace tt
