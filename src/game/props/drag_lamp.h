#pragma once

#include <vector>

#include "engine/ui/event_system.h"

namespace tt {

/// A lamp that a finger drags about within a rectangle of the world, its lights on while it is held. It hears the
/// finger itself, before the game's touch, and holds the view still meanwhile.
class MyMovement : public Component, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(MyMovement, Component, lights, LimitMin, LimitMax, drag)

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// Where a finger at that screen point puts the lamp: under it, at the lamp's own depth, kept inside the limits.
  Vec3 PlaceFor(Vec2 screenPoint) const;

  std::vector<Ref<Node>> lights;
  /// The corners of the rectangle that it stays in, in the world.
  Vec2 LimitMin{0}, LimitMax{0};
  bool drag = false;

 private:
  void Release();
  void ShowLights(bool shown);

  Vec2 pointer{0};
};

}  // namespace tt
