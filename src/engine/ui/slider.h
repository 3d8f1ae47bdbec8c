#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace tt {

/// A value chosen by sliding a handle. `handle` travels along its parent, and `fill` covers its parent up to the value.
class Slider : public Widget, public IPressHandler, public IDragHandler {
 public:
  COMPONENT(Slider, Widget, value_, minValue, maxValue, vertical, interactable, handle, fill, onValueChanged)

  float GetValue() const { return value_; }
  /// Sends onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnEnable() override { SetValueWithoutNotify(value_); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  float minValue = 0;
  float maxValue = 1;
  bool vertical = false;
  bool interactable = true;
  Ref<UiRect> handle;
  Ref<UiRect> fill;
  Event<float> onValueChanged;

 private:
  float FractionAt(Vec2 screenPoint) const;

  float value_ = 0;
  /// From the finger to the handle, which should not jump when it is taken by its edge.
  float grip = 0;
};

}  // namespace tt
