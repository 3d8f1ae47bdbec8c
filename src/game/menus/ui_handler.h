#pragma once

#include "engine/ui/event_system.h"

namespace tt {

class ScrollView;

/// A panel element that answers a finger through assignable actions, and can hand it on to the element underneath.
class UIHandler : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(UIHandler, Component, canUse, isPassEventNext, onMouseDown, onMouseUp, onMouseClick, onDrag)

  void OnPointerDown(const PointerEvent& event) override { Handle(onMouseDown, PointerMessage::Down, event); }
  void OnPointerUp(const PointerEvent& event) override { Handle(onMouseUp, PointerMessage::Up, event); }
  void OnPointerClick(const PointerEvent& event) override { Handle(onMouseClick, PointerMessage::Click, event); }
  void OnDrag(const PointerEvent& event) override { Handle(onDrag, PointerMessage::Drag, event); }
  /// With no use for a drag, it lets the list that it stands in scroll.
  bool WantsDrags() const override { return onDrag || isPassEventNext; }
  virtual void PassEvent(const PointerEvent& event, PointerMessage message);

  /// Gates the actions, and not the handing on.
  bool canUse = true;
  bool isPassEventNext = false;
  Event<const PointerEvent&> onMouseDown, onMouseUp, onMouseClick, onDrag;

 private:
  void Handle(const Event<const PointerEvent&>& action, PointerMessage message, const PointerEvent& event);
};

/// Lets an entry of a scrolling list be tapped, while a drag on it still scrolls the list. Keep it as long as the
/// entry.
class ScrollItem : public Object {
 public:
  ScrollItem(Node& itemView, Ref<ScrollView> sr);

  /// With the tap's screen position.
  Event<Vec2> OnClicked;

 private:
  void OnDown(const PointerEvent& event);
  void OnUp(const PointerEvent& event);

  Ref<ScrollView> sr;
  double touchedStamp = 0;
  Vec2 touchedPosition{0};
};

}  // namespace tt
