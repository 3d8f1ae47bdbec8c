/*
 * Turns pointer events into clicks and draws the squash. A press or release stores just the depth
 * and the time of the change, from which Depth works out the present state whenever Restyle asks,
 * so no frame update is needed.
 */
#include "engine/ui/button.h"

#include "engine/core/time.h"

namespace tt {

DEFINE_TYPE(Button);

namespace {

// Per second.
constexpr float kPressRate = 40;
constexpr float kSpringDamping = 9;
constexpr float kSpringRadians = 24;
constexpr float kSettleSeconds = 0.7f;
/// How much of the height that it loses it gains in width.
constexpr float kBulge = 0.35f;

}  // namespace

void Button::Click() {
  if (IsUsable()) onClick();
}

bool Button::IsUsable() const {
  for (Ref<Node> each = node(); each; each = each->Parent()) {
    if (const Ref<CanvasGroup> group = each->Get<CanvasGroup>(); group && !group->interactable) return false;
  }
  return interactable && IsActive();
}

float Button::Depth() const {
  const auto elapsed = static_cast<float>(Time::RealNow() - changedAt);
  if (held) return LerpUnclamped(1.f, depthAtChange, std::exp(-kPressRate * elapsed));
  if (elapsed > kSettleSeconds) return 0;
  // After 0.13 seconds the cosine is near -1 and the depth about -0.31, which with the default
  // squash draws the button 5% too tall.
  return depthAtChange * std::exp(-kSpringDamping * elapsed) * std::cos(kSpringRadians * elapsed);
}

void Button::SetHeld(bool isHeld) {
  depthAtChange = isHeld ? Depth() : 1;  // even the quickest tap is seen
  held = isHeld;
  changedAt = Time::RealNow();
}

void Button::Restyle(Look& look) {
  if (!interactable) look.tint = look.tint * disabledColor;
  const float lost = squash * Depth();
  if (lost == 0) return;
  const Vec2 scale(1 + lost * kBulge, 1 - lost);
  // Keeps the centre in place. It needs the scale from before the next line.
  look.shift += look.scale * rect().WorldArea().Center() * (1.f - scale);
  look.scale *= scale;
}

void Button::OnPointerDown(const PointerEvent& event) {
  if (held || !IsUsable()) return;
  finger = event.pointerId;
  SetHeld(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
  // The finger stays set, since the click that follows checks it.
  if (held && finger == event.pointerId) SetHeld(false);
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (finger != event.pointerId) return;
  finger.reset();
  Click();
}

void Button::OnDisable() {
  finger.reset();
  held = false;
  depthAtChange = 0;
}

}  // namespace tt
