#pragma once

#include "engine/tween/tween.h"

namespace tt {

class CanvasGroup;
class UiRect;

/// The target of a move or a resize is the node, as it is for every other change of placement.
namespace Tweens {

Tween AnchorMove(UiRect& rect, Vec2 to, float seconds);
Tween AnchorMoveX(UiRect& rect, float to, float seconds);
Tween AnchorMoveY(UiRect& rect, float to, float seconds);
/// To that size offset.
Tween Resize(UiRect& rect, Vec2 to, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);

}  // namespace Tweens
}  // namespace tt
