/*
 * Moves the content by its anchored position, which Range limits to the stretch where the view
 * stays filled. While a finger drags, OnDrag places the content and LateUpdate only measures its
 * speed; once the finger is gone, LateUpdate passes that speed to Coast, which slows it down or
 * springs it back. All of this works in the space of the content's parent, whichever node is the
 * viewport.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"

namespace tt {

DEFINE_TYPE(ScrollView);

namespace {

/// Slower than this, in units a second, it stops; nearer than this, in units, it has arrived.
constexpr float kStopSpeed = 5;
constexpr float kArrived = 0.05f;
/// How much of each frame's movement goes into the speed of a fling.
constexpr float kSpeedSmoothing = 0.3f;
constexpr float kStretchiness = 0.55f;

/// How far content follows a finger that is `beyond` its end: less and less, and never a whole view.
float Stretch(float beyond, float viewLength) {
  // In a view of 100, a finger 100 beyond the end moves the content about 35.5. The result nears
  // 100 but does not reach it.
  return viewLength > 0 ? beyond * kStretchiness * viewLength / (std::abs(beyond) * kStretchiness + viewLength) : 0;
}

/// The inverse, for content that is caught while it springs back.
float Unstretch(float stretched, float viewLength) {
  // Content displaced by a whole view or more matches no finger position, so it is then taken as
  // it is.
  const float room = viewLength - std::abs(stretched);
  return room > 0 ? stretched * viewLength / (kStretchiness * room) : stretched;
}

}  // namespace

Rect ScrollView::Range() {
  const Node& track = *content->node().Parent();
  const Rect& area = Viewport().Area();
  const auto inTrack = [&](Vec2 point) {
    // The viewport need not be the content's parent, so its corners go through world space unless
    // it is.
    return &track == &Viewport().node() ? point : Vec2(track.ToLocal(Viewport().node().ToWorld({point, 0})));
  };
  const Rect view{inTrack(area.min), inTrack(area.max)};

  // Content smaller than the view is held by its pivot.
  const Vec2 scale = content->node().LocalScale();
  const Vec2 size = glm::max(content->Size() * scale, view.Size());
  // What remains is the anchors' point in the parent's space, which turns places there into
  // anchored positions.
  const Vec2 anchor = Vec2(content->node().LocalPosition()) - content->AnchoredPosition();
  // For a view from 0 to 100 and content 300 wide, with pivot and anchor at 0, the range is -200
  // to 0. Content 50 wide counts as 100, which leaves a single position.
  const Vec2 highest = view.min + size * content->Pivot() - anchor;
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() {
  Vec2 normalized(0);
  if (!content) return normalized;
  const Rect range = Range();
  for (int axis = 0; axis < 2; ++axis) {
    const float length = range.Size()[axis];
    // Content that fits has a range of no length, which must not be divided by. In a range of -200
    // to 0, position -50 gives 0.25.
    if (length > kArrived) normalized[axis] = (range.max[axis] - content->AnchoredPosition()[axis]) / length;
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalized(0, position.x);
  SetNormalized(1, position.y);
}

void ScrollView::SetNormalized(int axis, float value) {
  if (!content || !Scrolls(axis)) return;
  Arranger::ArrangeAll();  // the list has often just been filled
  const Rect range = Range();
  Vec2 position = content->AnchoredPosition();
  // The greatest position shows the left or bottom edge, so it stands for 0. Values outside 0 to 1
  // go past the ends.
  position[axis] = LerpUnclamped(range.max[axis], range.min[axis], value);
  content->SetAnchoredPosition(position);
  velocity[axis] = 0;
}

Vec2 ScrollView::FingerInTrack(Vec2 screenPoint) const {
  return content->node().Parent()->ToLocal(FindCamera()->ScreenToWorld(screenPoint));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first finger keeps the drag, and others are ignored until it ends.
  if (finger || !content || !IsActive()) return;
  finger = event.pointerId;
  StopMovement();
  Vec2 position = content->AnchoredPosition();
  if (movement == ScrollMovement::Elastic) {
    const Rect range = Range();
    const Vec2 inside = glm::clamp(position, range.min, range.max);
    for (int axis = 0; axis < 2; ++axis) {
      // OnDrag stretches whatever lies beyond the end, so the stretch already there is undone
      // first. Otherwise it would be applied twice and caught content would jump.
      position[axis] = inside[axis] + Unstretch(position[axis] - inside[axis], Viewport().Size()[axis]);
    }
  }
  // Measured from before this event's movement, so that the first OnDrag does not lose it.
  grip = position - FingerInTrack(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger != event.pointerId || !content) return;
  const Rect range = Range();
  const Vec2 wanted = grip + FingerInTrack(event.position);
  Vec2 position = content->AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    // Worked out from the grip each time instead of added up, so a finger that went past the end
    // must come back as far before the content leaves it.
    const float inside = Clamp(wanted[axis], range.min[axis], range.max[axis]);
    position[axis] = movement == ScrollMovement::Unrestricted ? wanted[axis] : inside;
    if (movement == ScrollMovement::Elastic) position[axis] += Stretch(wanted[axis] - inside, Viewport().Size()[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger == event.pointerId) finger.reset();
}

float ScrollView::Coast(int axis, float position, const Rect& range) {
  float& speed = velocity[axis];
  const float end = Clamp(position, range.min[axis], range.max[axis]);
  const float beyond = position - end;
  if (movement == ScrollMovement::Elastic && beyond != 0) {
    // One exact step of a critically damped spring.
    const float stiffness = 2 / std::max(elasticity, Time::kStep);
    // An elasticity of 0.1 gives a stiffness of 20. The lower limit above keeps the division valid
    // when elasticity is zero.
    const float decay = std::exp(-stiffness * Time::kStep);
    const float push = (speed + stiffness * beyond) * Time::kStep;
    const float left = (beyond + push) * decay;
    speed = (speed - stiffness * push) * decay;
    // Both must be small, as content can cross its end at full speed.
    if (std::abs(left) > kArrived || std::abs(speed) > kStopSpeed) return end + left;
    speed = 0;
    return end;
  }
  // The power spreads the loss over the steps, so one second's worth of them multiplies up to
  // `deceleration`.
  speed *= inertia ? std::pow(deceleration, Time::kStep) : 0;
  if (std::abs(speed) < kStopSpeed) speed = 0;
  position += speed * Time::kStep;
  // Elastic content may run past the end here, and the spring takes over on the next step.
  if (movement != ScrollMovement::Clamped) return position;
  const float inside = Clamp(position, range.min[axis], range.max[axis]);
  if (inside != position) speed = 0;
  return inside;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  Vec2 position = content->AnchoredPosition();
  if (content != lastContent) {
    lastContent = content;
    // Starting from the new content's own position keeps the swap from counting as movement.
    lastPosition = position;
    restingSince.reset();
    StopMovement();
  }
  if (restingSince == UiRect::LayoutVersion() && position == lastPosition && velocity == Vec2(0)) return;

  if (finger) {
    // Smoothed, so that one uneven frame does not decide the fling: from rest, 1000 units a second
    // counts as 300 in the first frame and 510 after the second.
    velocity = Lerp(velocity, (position - lastPosition) / Time::kStep, kSpeedSmoothing);
  } else {
    // Range depends on the content's size, which a layout may be about to change.
    Arranger::ArrangeAll();
    const Rect range = Range();
    for (int axis = 0; axis < 2; ++axis) {
      if (Scrolls(axis))
        position[axis] = Coast(axis, position[axis], range);
      else
        velocity[axis] = 0;
    }
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
  }

  const bool moved = glm::distance(content->AnchoredPosition(), lastPosition) > kArrived * kArrived;
  lastPosition = content->AnchoredPosition();
  restingSince = moved || finger ? std::nullopt : std::optional(UiRect::LayoutVersion());
  // Compared with the last frame, so drags and moves made by other code are reported as well as
  // coasting.
  if (moved) onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
  finger.reset();
  restingSince.reset();
  StopMovement();
}

}  // namespace tt
