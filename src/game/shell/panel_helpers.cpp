/*
 * Measures, without moving anything, how a list must be scrolled to centre an item and where a
 * rectangle's middle lies in the world.
 */
#include "game/shell/panel_helpers.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

namespace tt {

Vec2 ScrollRectNevigate(ScrollView& list, UiRect& item) {
  const Rect view = list.Viewport().WorldArea();
  const Vec2 hidden = list.content->WorldArea().Size() - view.Size();
  const Vec2 offCentre = item.WorldArea().Center() - view.Center();
  Vec2 position = list.NormalizedPosition();
  for (const int axis : {0, 1}) {
    // With 1000 hidden and the item 250 past the centre, the position grows by 0.25. An axis that
    // hides nothing keeps its position, which also avoids dividing by zero.
    if (hidden[axis] > 0) position[axis] = Clamp01(position[axis] + offCentre[axis] / hidden[axis]);
  }
  return position;
}

Vec3 ConvertLocalPosToWorldPos(UiRect& target) {
  const Node& node = target.node();
  // Measured in the parent's space, as the rectangle's position is.
  const Vec3 middle = node.LocalPosition() + Vec3((Vec2(0.5f) - target.Pivot()) * target.Size(), 0);
  return node.Parent() ? node.Parent()->ToWorld(middle) : middle;
}

}  // namespace tt
