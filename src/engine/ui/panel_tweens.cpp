/*
 * Builds tweens out of the getters and setters of rectangles and canvas groups. Each rectangle
 * tween goes through the anchored position or the size offset, so the rectangle's own rules for
 * layout still apply.
 */
#include "engine/ui/panel_tweens.h"

#include "engine/ui/widget.h"

namespace tt::Tweens {
namespace {

Tween OfPair(Ref<UiRect> rect, auto get, auto set, Vec2 to, float seconds) {
  // OfVector works on four numbers, so the pair travels in the first two and the rest stay zero.
  return OfVector(
      rect->node(), [=] { return Vec4(std::invoke(get, *rect), 0, 0); },
      [=](Vec4 value) { std::invoke(set, *rect, Vec2(value)); }, {to, 0, 0}, seconds);
}

Tween AlongAxis(Ref<UiRect> rect, int axis, float to, float seconds) {
  // Each step rereads the other coordinate, so tweens along x and y can run together.
  const auto set = [=](float value) { axis == 0 ? rect->SetAnchoredX(value) : rect->SetAnchoredY(value); };
  return To(
      rect->node(), [=] { return rect->AnchoredPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween AnchorMove(UiRect& rect, Vec2 to, float seconds) {
  return OfPair(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween AnchorMoveX(UiRect& rect, float to, float seconds) { return AlongAxis(rect, 0, to, seconds); }

Tween AnchorMoveY(UiRect& rect, float to, float seconds) { return AlongAxis(rect, 1, to, seconds); }

Tween Resize(UiRect& rect, Vec2 to, float seconds) {
  return OfPair(rect, &UiRect::SizeOffset, &UiRect::SetSizeOffset, to, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
  return To(
      group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, seconds);
}

}  // namespace tt::Tweens
