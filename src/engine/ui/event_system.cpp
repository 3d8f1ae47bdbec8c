/*
 * Turns each frame's touches into messages for components. A touch that begins finds its target,
 * climbs from there to the nearest node that takes presses and the nearest that takes drags, and
 * keeps both in `presses` until the finger lifts. Movement and lifting are told to those two,
 * wherever the finger has gone. Messages go out through Deliver, and `presses` is brought up to
 * date before the handlers run.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/device/touches.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace tt {

DEFINE_TYPE(EventSystem);
DEFINE_TYPE(PointerTrigger);

namespace {

/// How far a finger may wander, in screen pixels, before it drags.
constexpr float kDragThreshold = 10;

bool HandlesPresses(Component& component) { return Cast<IPressHandler>(&component) != nullptr; }

bool HandlesDrags(Component& component) {
  const IDragHandler* handler = Cast<IDragHandler>(&component);
  return handler && handler->WantsDrags();
}

bool Has(const Node& node, bool (*handles)(Component&)) {
  return std::ranges::any_of(node.Components(), [&](const auto& each) { return each->IsActive() && handles(*each); });
}

Ref<Node> NearestThat(bool (*handles)(Component&), Ref<Node> node) {
  while (node && !Has(*node, handles)) node = node->Parent();
  return node;
}

// A panel element wins over a collider even if nothing on it or above it has a handler, so it
// shields what stands behind. A collider counts only when its own node has one.
Ref<Node> TargetAt(Vec2 screenPoint) {
  if (const auto hits = EventSystem::RaycastAll(screenPoint); !hits.empty()) return hits.front();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  for (const Ref<Collider>& collider : Physics::OverlapPointAll(camera->ScreenToWorld(screenPoint))) {
    if (Has(collider->node(), HandlesPresses) || Has(collider->node(), HandlesDrags)) return collider->node();
  }
  return {};
}

void Tell(Component& component, PointerMessage message, const PointerEvent& event) {
  using enum PointerMessage;
  if (IPressHandler* handler = Cast<IPressHandler>(&component)) {
    if (message == Down) handler->OnPointerDown(event);
    if (message == Up) handler->OnPointerUp(event);
    if (message == Click) handler->OnPointerClick(event);
  }
  if (IDragHandler* handler = Cast<IDragHandler>(&component)) {
    if (message == Grab) handler->OnGrab(event);
    if (message == BeginDrag) handler->OnBeginDrag(event);
    if (message == Drag) handler->OnDrag(event);
    if (message == EndDrag) handler->OnEndDrag(event);
  }
}

}  // namespace

EventSystem& EventSystem::Instance() {
  static Ref<EventSystem> instance;
  if (!instance) instance = World::FindComponent<EventSystem>(Search::All);
  if (!instance) {
    Node& host = Node::Create("EventSystem");
    host.KeepAcrossScenes();
    instance = host.Add<EventSystem>();
  }
  return *instance;
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<Ref<Canvas>> canvases(Canvas::All().begin(), Canvas::All().end());
  // The sort below reads each canvas's camera, so those without one must go first.
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->ViewCamera(); });
  // Back to front, as CollectHits appends; the reversal at the end puts the front-most element
  // first.
  std::ranges::stable_sort(canvases, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    const float depthA = a->ViewCamera()->depth;
    const float depthB = b->ViewCamera()->depth;
    return depthA != depthB ? depthA < depthB : IsDrawnOver(b->node(), a->node());
  });
  std::vector<Ref<Node>> hits;
  for (const Ref<Canvas>& canvas : canvases) canvas->CollectHits(screenPoint, hits);
  std::ranges::reverse(hits);
  return hits;
}

// An empty node is passed over in silence, which callers rely on when a press has no `pressed` or
// `dragged`.
void EventSystem::Deliver(Ref<Node> node, PointerMessage message, const PointerEvent& event) {
  // By index, since a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (component.IsActive()) Guarded(&component, [&] { Tell(component, message, event); });
  }
}

// Any handler may switch the system off and so empty `presses`: they are told from copies, after the books are done.

void EventSystem::Update() {
  for (const Touch& touch : Touches::All()) {
    if (!IsActive()) return;
    if (touch.phase == TouchPhase::Began) Begin(touch);
    // Looked up after Begin, whose handlers may have emptied the list. It is also null for a
    // finger that came down on nothing.
    Press* press = Find(touch.fingerId);
    if (!press) continue;
    press->event.delta = touch.position - press->event.position;
    press->event.position = touch.position;
    if (touch.IsOver()) {
      // Off the list before End, or a handler that disables the system would have CancelPresses
      // end it a second time.
      const Press ended = *press;
      presses.erase(presses.begin() + (press - presses.data()));
      End(ended, touch.phase == TouchPhase::Ended);
    } else if (press->event.delta != Vec2(0)) {
      Move(*press);
    }
  }
}

void EventSystem::Begin(const Touch& touch) {
  const Ref<Node> target = TargetAt(touch.position);
  if (!target) return;
  const Press press{
      {.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position, .target = target},
      NearestThat(HandlesPresses, target),
      NearestThat(HandlesDrags, target)};
  presses.push_back(press);
  Deliver(press.dragged, PointerMessage::Grab, press.event);
  Deliver(press.pressed, PointerMessage::Down, press.event);
}

void EventSystem::Move(Press& press) {
  if (!press.dragged) return;
  const bool begins = !press.event.dragging;
  // From (100, 100), a finger at (106, 107) has gone about 9.2 pixels and waits; at (106, 108) it
  // has gone 10 and drags. Once begun, coming back near the start does not stop it.
  if (begins && glm::distance(press.event.position, press.event.pressPosition) < kDragThreshold) return;
  press.event.dragging = true;
  // Emptied, so that End sends this node no second Up and no click. A node that handles both keeps
  // its press and may still be clicked after a drag.
  const Ref<Node> abandoned = press.pressed != press.dragged ? std::exchange(press.pressed, {}) : nullptr;

  const Press copy = press;
  if (begins) Deliver(copy.dragged, PointerMessage::BeginDrag, copy.event);
  Deliver(abandoned, PointerMessage::Up, copy.event);
  // If a handler above switched the system off, EndDrag has already gone out, and no Drag may
  // follow it.
  if (IsActive()) Deliver(copy.dragged, PointerMessage::Drag, copy.event);
}

void EventSystem::End(const Press& press, bool mayClick) {
  // A finger that stayed where it pressed taps what it pressed, even if that moved from under it meanwhile (a panel
  // popping in grows its buttons outward): the child did not slide off, the button did.
  const bool stayed = glm::distance(press.event.position, press.event.pressPosition) < kDragThreshold;
  const bool stillThere = press.pressed && press.pressed->ActiveInHierarchy() && Has(*press.pressed, HandlesPresses);
  // Settled before Up is told, since that handler may move or hide things. A finger that wandered
  // still clicks if the nearest press handler under it is the same node.
  const bool clicks =
      mayClick && press.pressed &&
      ((stayed && stillThere) || NearestThat(HandlesPresses, TargetAt(press.event.position)) == press.pressed);
  Deliver(press.pressed, PointerMessage::Up, press.event);
  if (clicks) Deliver(press.pressed, PointerMessage::Click, press.event);
  if (press.event.dragging) Deliver(press.dragged, PointerMessage::EndDrag, press.event);
}

void EventSystem::CancelPresses() {
  // Swapped out first: a handler that leads here again finds the list empty, and this loop's own
  // copy stays whole.
  for (const Press& press : std::exchange(presses, {})) End(press, false);
}

EventSystem::Press* EventSystem::Find(int pointerId) {
  const auto found = std::ranges::find(presses, pointerId, [](const Press& press) { return press.event.pointerId; });
  return found == presses.end() ? nullptr : &*found;
}

}  // namespace tt
