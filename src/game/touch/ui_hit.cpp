/*
 * Casts a screen point at the UI and tells whether an element that counts lies under it.
 */
#include "game/touch/ui_hit.h"

#include <algorithm>

#include "engine/ui/event_system.h"

namespace tt {

bool IsPointerHitUI(Vec2 screenPos, Ref<Node> hitParUI, Ref<Node> ignoreParUI) {
  if (!EventSystem::Instance().Enabled()) return true;
  return std::ranges::any_of(EventSystem::RaycastAll(screenPos), [&](const Ref<Node>& element) {
    // Only this element is skipped; another under the same point can still count.
    if (element->Name().find("IgnoreUI") != std::string::npos) return false;
    if (ignoreParUI && element->IsInside(*ignoreParUI)) return false;
    return !hitParUI || element->IsInside(*hitParUI);
  });
}

}  // namespace tt
