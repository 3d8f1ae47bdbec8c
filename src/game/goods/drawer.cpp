/*
 * Finds the drawer of the active place, and a tab's content by the first tab that shares a title
 * bit.
 */
#include "game/goods/drawer.h"

#include "game/core/active_place.h"

namespace tt {

Ref<IDrawer> IDrawer::Main() {
  const Ref<Node> panel = ActivePlace::Get().drawer;
  return panel ? panel->Get<IDrawer>() : nullptr;
}

Ref<IBagBanContentVessel> IDrawer::ContentFor(BagBanTitleType titles) {
  for (const Tab& tab : Tabs()) {
    if (SharesTitle(tab.titleType, titles)) return tab.content;
  }
  return {};
}

}  // namespace tt
