#pragma once

#include <optional>

#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace tt {

/// What happens at the ends: it stretches and springs back, it stops, or there are none.
ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Slides `content` about behind `viewport` (its own node unless set), which usually carries a Mask. It catches touches
/// over its whole rectangle. Disabling it drops the drag in progress.
class ScrollView : public Widget, public IDragHandler {
 public:
  COMPONENT(ScrollView, Widget, content, viewport, horizontal, vertical, movement, inertia, deceleration, elasticity,
            onValueChanged)

  /// 0 with the content's left (or bottom) edge in view and 1 with the other; beyond them while it is stretched.
  /// Along a side on which everything is in view it is 0.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedX(float x) { SetNormalized(0, x); }
  void SetNormalizedY(float y) { SetNormalized(1, y); }
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return finger.has_value(); }
  UiRect& Viewport() const { return viewport ? *viewport : rect(); }

  bool IsHit(Vec2 worldPoint) override { return rect().ContainsWorldPoint(worldPoint); }
  void OnGrab(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

  Ref<UiRect> content;
  Ref<UiRect> viewport;
  bool horizontal = true;
  bool vertical = false;
  ScrollMovement movement = ScrollMovement::Elastic;
  bool inertia = true;
  /// The share of its speed that a fling still has after one second.
  float deceleration = 0.135f;
  /// Roughly the seconds that it takes to spring back.
  float elasticity = 0.1f;
  /// Of the content, in its parent's units a second.
  Vec2 velocity{0};
  /// Sent with the normalised position in each frame in which the content has moved.
  Event<Vec2> onValueChanged;

 private:
  /// The anchored positions between which the content fills the viewport.
  Rect Range();
  Vec2 FingerInTrack(Vec2 screenPoint) const;
  void SetNormalized(int axis, float value);
  float Coast(int axis, float position, const Rect& range);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

  std::optional<int> finger;
  /// The content's position less the finger's, for as long as it is dragged.
  Vec2 grip{0};
  Vec2 lastPosition{0};
  Ref<UiRect> lastContent;
  /// While this is the layout version, and nothing has moved the content, there is nothing to do.
  std::optional<uint64_t> restingSince;
};

}  // namespace tt
