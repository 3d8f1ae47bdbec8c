#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tt {

struct Touch;

/// One finger's press, from when it comes down until it lifts. Points are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
  Vec2 pressPosition{0};
  Ref<Node> target;  ///< What it came down on.
  bool dragging = false;
};

/// A component that hears presses on its node, and on those below it that have no handler of their own.
/// A press that turns into a drag of something else, such as the list around it, ends there with no click.
class IPressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the finger lifted over the node that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~IPressHandler() = default;
};

/// The same for drags.
class IDragHandler {
 public:
  /// False leaves drags to the nodes above.
  virtual bool WantsDrags() const { return true; }
  /// A finger that may go on to drag has come down.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

enum class PointerMessage { Down, Up, Click, Grab, BeginDrag, Drag, EndDrag };

/// Hands touches to the front-most panel element under them or, where there is none, to the front-most collider that
/// has a handler. Disabling it is the off switch: presses in progress end with no click, and no new one starts.
class EventSystem : public Component {
 public:
  COMPONENT(EventSystem, Component)

  /// Made with the first canvas, and kept across scenes.
  static EventSystem& Instance();

  /// The panel elements under a screen point, front-most first. Both work while the system is off.
  static std::vector<Ref<Node>> RaycastAll(Vec2 screenPoint);
  static bool IsOverPanel(Vec2 screenPoint) { return !RaycastAll(screenPoint).empty(); }
  /// Tells each active component of that very node that handles the message.
  static void Deliver(Ref<Node> node, PointerMessage message, const PointerEvent& event);

  /// Ends every press in progress, with no click.
  void CancelPresses();

  void Update() override;
  void OnDisable() override { CancelPresses(); }
  /// Before the game reads the same touches.
  int UpdateOrder() const override { return -10000; }

 private:
  struct Press {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
  };

  void Begin(const Touch& touch);
  void Move(Press& press);
  static void End(const Press& press, bool mayClick);
  Press* Find(int pointerId);

  std::vector<Press> presses;
};

/// Turns the pointer messages of its node into events, for an element that needs no class of its own.
class PointerTrigger : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(PointerTrigger, Component, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag)

  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  bool WantsDrags() const override { return onBeginDrag || onDrag || onEndDrag; }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

  Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;
};

}  // namespace tt
