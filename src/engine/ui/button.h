#pragma once

#include <optional>

#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"

namespace tt {

/// Makes its node, and the graphics below it, a button. It squashes while pressed and springs back; that changes only
/// its picture, so the node's scale stays free for tweens.
class Button : public Widget, public IPressHandler {
 public:
  COMPONENT(Button, Widget, onClick, interactable, squash, disabledColor)
  METHODS(Click)

  /// As a tap would: nothing happens unless it is active and interactable.
  void Click();

  void Restyle(Look& look) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

  Event<> onClick;
  bool interactable = true;
  /// The share of its height that it loses. Zero for something large, such as a backdrop that closes its panel.
  float squash = 0.16f;
  /// Its tint while it is not interactable.
  Color disabledColor;

 private:
  bool IsUsable() const;
  /// From 0 at rest to 1 held down; below 0 while it springs back.
  float Depth() const;
  void SetHeld(bool isHeld);

  /// Only the first finger counts, so that a slap with several is one click.
  std::optional<int> finger;
  bool held = false;
  float depthAtChange = 0;
  double changedAt = 0;
};

}  // namespace tt
