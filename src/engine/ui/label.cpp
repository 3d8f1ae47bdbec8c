/*
 * Draws text within its rectangle, and measures its native size at the rectangle's current width.
 */
#include "engine/ui/label.h"

namespace tt {

DEFINE_TYPE(Label);

Label::Label() {
  color = kInk;
  raycastTarget = false;
}

void Label::AddShape(DrawList& list, const Mat4& matrix, Color tint) { AddText(list, matrix, rect().Area(), tint); }

Vec2 Label::NativeSize() { return Measure(rect().Size().x); }

}  // namespace tt
