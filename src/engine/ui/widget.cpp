/*
 * Turns a node's transform, rectangle and inherited Look into triangles, mask shapes and answers
 * to hit tests. Paint sends its matrix and tint to the subclass's AddShape, while IsHit goes
 * through the UiRect without any Look. A mask takes the shape of an active Graphic on its own
 * node, or else the plain rectangle.
 */
#include "engine/ui/widget.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace tt {

DEFINE_TYPE(Widget);
DEFINE_TYPE(Graphic);
DEFINE_TYPE(Mask);
DEFINE_TYPE(CanvasGroup);

// Scales the translation column too, so the stretch is about the world's origin, and shifts last:
// with scale 2 and shift 3, a node at x = 5 is drawn at 13.
Mat4 Look::MatrixOf(const Node& node) const {
  Mat4 matrix = node.WorldMatrix();
  for (int column = 0; column < 4; ++column) matrix[column] *= Vec4(scale, 1, 1);
  matrix[3] += Vec4(shift, 0, 0);
  return matrix;
}

UiRect& Widget::rect() const {
  if (!cachedRect) cachedRect = node().GetOrAdd<UiRect>();
  return *cachedRect;
}

Ref<Canvas> Widget::FindCanvas() const { return node().GetAbove<Canvas>(); }

Ref<Camera> Widget::FindCamera() const {
  const Ref<Canvas> canvas = FindCanvas();
  return canvas ? canvas->ViewCamera() : nullptr;
}

Vec2 Widget::ScreenToLocal(Vec2 point) const { return rect().ToLocal(FindCamera()->ScreenToWorld(point)); }

bool Graphic::IsHit(Vec2 worldPoint) {
  const Vec3 scale = node().WorldScale();
  if (!raycastTarget || scale.x == 0 || scale.y == 0) return false;
  const Rect& area = rect().Area();
  return Rect{area.min - touchMargin, area.max + touchMargin}.Contains(rect().ToLocal(worldPoint));
}

void Graphic::Paint(DrawList& list, const Look& look) {
  const Color tint = color * look.tint;
  if (tint.a > 0) AddShape(list, look.MatrixOf(node()), tint);
}

void Graphic::OnLoaded() {
  UiRect& own = rect();
  Vec2 offset = own.SizeOffset();
  for (int axis = 0; axis < 2; ++axis) {
    // Equal anchors mean the side is not stretched. With both sides so, an offset of (0, 40) and a
    // native size of 64 by 32 give (64, 40).
    if (offset[axis] == 0 && own.AnchorMin()[axis] == own.AnchorMax()[axis]) offset[axis] = NativeSize()[axis];
  }
  own.SetSizeOffset(offset);
}

std::optional<Rect> Mask::Box(const Look& look) {
  if (const Ref<Graphic> graphic = node().Get<Graphic>(); graphic && graphic->IsActive()) return std::nullopt;
  const Mat4 matrix = look.MatrixOf(node());
  if (matrix[0].y != 0 || matrix[1].x != 0) return std::nullopt;
  return rect().Area().Transformed(matrix);
}

void Mask::AddShape(DrawList& list, const Look& look) {
  if (const Ref<Graphic> graphic = node().Get<Graphic>(); graphic && graphic->IsActive()) {
    // Goes round Paint, so a graphic whose own colour is fully transparent still gives the mask
    // its shape.
    graphic->AddShape(list, look.MatrixOf(node()), Color::White());
  } else {
    list.AddRect(look.MatrixOf(node()), rect().Area(), Color::White());
  }
}

}  // namespace tt
