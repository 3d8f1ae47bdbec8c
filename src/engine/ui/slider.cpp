/*
 * Turns a finger's place along the track into a value, and shows the value by moving the anchors
 * of the handle and the fill. Every change passes through SetValueWithoutNotify, which clamps it.
 */
#include "engine/ui/slider.h"

#include "engine/render/camera.h"

namespace tt {

DEFINE_TYPE(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value, minValue, maxValue);
  const auto along = [&](Vec2 anchor) {
    // `vertical` serves as the index, 0 for x and 1 for y. A value of 3 between 2 and 6 puts the
    // anchor at 0.25.
    anchor[vertical] = InverseLerp(minValue, maxValue, value_);
    return anchor;
  };
  if (handle) handle->SetAnchors(along(handle->AnchorMin()), along(handle->AnchorMax()));
  if (fill) fill->SetAnchors(fill->AnchorMin(), along(fill->AnchorMax()));
}

float Slider::FractionAt(Vec2 screenPoint) const {
  UiRect& track = handle ? handle->node().Parent()->Require<UiRect>() : rect();
  const Vec2 local = track.ToLocal(FindCamera()->ScreenToWorld(screenPoint)) - track.Area().min;
  return track.Size()[vertical] > 0 ? local[vertical] / track.Size()[vertical] : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  const bool onHandle = handle && event.target && event.target->IsInside(handle->node());
  // With the handle at 0.5 and the finger at 0.48, the grip of 0.02 is added to later drags. A
  // press elsewhere brings the handle to the finger.
  grip = onHandle ? InverseLerp(minValue, maxValue, value_) - FractionAt(event.position) : 0;
  if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (interactable) SetValue(Lerp(minValue, maxValue, FractionAt(event.position) + grip));
}

}  // namespace tt
