/*
 * Draws a node's text by laying it out in pixels and scaling it back to world units.
 */
#include "engine/text/text_renderer.h"

#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(TextRenderer);

Mat4 TextRenderer::PixelMatrix() const {
  Mat4 matrix = node().WorldMatrix();
  // The translation is left alone, as it is already in world units.
  matrix[0] /= kPixelsPerUnit;
  matrix[1] /= kPixelsPerUnit;
  return matrix;
}

Rect TextRenderer::Bounds() {
  const Rect box = Box();
  const Vec2 reach = LayoutIn(box.Size()).size + outline;
  return Rect{box.min - reach, box.max + reach}.Transformed(PixelMatrix());
}

void TextRenderer::Draw(DrawList& list) { AddText(list, PixelMatrix(), Box(), color); }

}  // namespace tt
