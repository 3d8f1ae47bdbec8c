/*
 * Gives panel elements two ways to answer a finger. UIHandler runs the action assigned for a
 * message and can then deliver the same event to the next element under the finger. ScrollItem
 * forwards drags to its ScrollView and compares press with release to tell a tap.
 */
#include "game/menus/ui_handler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/scroll_view.h"

namespace tt {

DEFINE_TYPE(UIHandler);

namespace {

constexpr double kLongestTapSeconds = 1;
constexpr float kFurthestTapPixels = 15;

}  // namespace

void UIHandler::Handle(const Event<const PointerEvent&>& action, PointerMessage message, const PointerEvent& event) {
  if (canUse) action(event);
  // Read after the action has run, so an action can still switch the handing on for its own event.
  if (isPassEventNext) PassEvent(event, message);
}

void UIHandler::PassEvent(const PointerEvent& event, PointerMessage message) {
  const std::vector<Ref<Node>> hits = EventSystem::RaycastAll(event.position);
  // If this node is not among the hits, the first hit gets the event; if it is the last one,
  // nobody does.
  const auto own = std::ranges::find(hits, Ref(node()));
  const auto next = own == hits.end() ? hits.begin() : own + 1;
  if (next == hits.end()) return;
  EventSystem::Deliver(*next, message, event);
}

ScrollItem::ScrollItem(Node& itemView, Ref<ScrollView> sr) : sr(sr) {
  PointerTrigger& trigger = itemView.GetOrAdd<PointerTrigger>();
  trigger.onDown.Add(this, &ScrollItem::OnDown);
  trigger.onUp.Add(this, &ScrollItem::OnUp);
  trigger.onBeginDrag.Add(this, [this](const PointerEvent& event) { this->sr->OnBeginDrag(event); });
  trigger.onDrag.Add(this, [this](const PointerEvent& event) { this->sr->OnDrag(event); });
  trigger.onEndDrag.Add(this, [this](const PointerEvent& event) { this->sr->OnEndDrag(event); });
}

void ScrollItem::OnDown(const PointerEvent& event) {
  touchedStamp = Time::Now();
  touchedPosition = event.position;
}

void ScrollItem::OnUp(const PointerEvent& event) {
  const bool quick = Time::Now() - touchedStamp < kLongestTapSeconds;
  // Both limits are strict: 0.4 s and 9 pixels make a tap, exactly 15 pixels do not.
  if (quick && glm::distance(event.position, touchedPosition) < kFurthestTapPixels) OnClicked(event.position);
}

}  // namespace tt
