/*
 * Sends taps and drags through real canvas input to check two things: how stacked UIHandlers hand
 * a tap on to the one beneath, and when a ScrollItem takes a press for a click.
 */
#include "game/menus/ui_handler.h"

#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "support/panel_stage.h"

namespace tt {
namespace {

using PointerRelay = PanelStage;

TEST_F(PointerRelay, PassesTapsDownEvenWhenItsOwnActionsAreOff) {
  std::string heard;
  const auto layer = [&](char name) -> UIHandler& {
    UIHandler& handler = Show(R"({"components": [{"type": "UiRect", "size": 200}, {"type": "Image"},
                                                 {"type": "UIHandler", "isPassEventNext": true}]})")
                             .Require<UIHandler>();
    // The name is captured by value, because the parameter is gone by the time a tap arrives.
    handler.onMouseClick.Add(&handler, [&heard, name] { heard += name; });
    return handler;
  };
  layer('a');
  UIHandler& middle = layer('b');
  layer('c');
  Tap({0, 0});
  // Switched off, b keeps silent but still lets the tap through to a. Once it also stops passing
  // events on, the tap ends there and only c is heard.
  middle.canUse = false;
  Tap({0, 0});
  middle.isPassEventNext = false;
  Tap({0, 0});
  EXPECT_EQ(heard,
            "cba"
            "ca"
            "c");
}

TEST_F(PointerRelay, AScrollItemClicksOnlyOnAQuickStillTap) {
  Show(R"({"name": "list", "components": [{"type": "UiRect", "size": 400}, {"type": "ScrollView", "content": "row"}],
    "children": [{"name": "row", "components": [{"type": "UiRect", "size": [1400, 400]}, {"type": "Image"}]}]})");
  ScrollItem item(canvas->Child("list/row"), At<ScrollView>("list"));
  int clicks = 0;
  item.OnClicked.Add(&item, [&] { ++clicks; });

  Press({0, 0});
  StepSeconds(1.2);
  Release();
  Drag({0, 0}, {20, 0}, 2);
  Release();
  EXPECT_EQ(clicks, 0);
  // The drag gave no click but still reached the list behind the item and scrolled it.
  EXPECT_GT(At<UiRect>("list/row").AnchoredPosition().x, 5);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tt
