/*
 * Turns a sprite renderer's mode, size and flips into boxes and draw-list calls, and a mask into
 * its shape. Bounds and drawing both start from the node's world matrix, and the box for the
 * sliced and tiled modes comes from Area, so what is drawn there agrees with what is reported.
 * Without a sprite a renderer draws nothing, while a mask falls back to a box.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(SpriteRenderer);
DEFINE_TYPE(SpriteMask);

void SpriteRenderer::OnLoaded() {
  // Zero stands for a size that was not given. A sprite assigned later leaves the size as it is.
  if (sprite && size == Vec2(0)) size = sprite->Size();
}

Rect SpriteRenderer::Area() const {
  if (!sprite) return {};
  if (drawMode == DrawMode::Simple) return sprite->frame;
  // A pivot of (0.5, 0) and a size of (4, 2) give a box from (-2, 0) to (2, 2).
  const Vec2 corner = -sprite->Pivot() * size;
  return {corner, corner + size};
}

Rect SpriteRenderer::LocalBounds() const {
  const Rect area = Area();
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  // A flip swaps the sides, so the box is grown from one corner to the other: x from -1 to 3
  // becomes 1 and -3, hence -3 to 1.
  return Rect{area.min * flip, area.min * flip}.Including(area.max * flip);
}

Rect SpriteRenderer::Bounds() { return LocalBounds().Transformed(node().WorldMatrix()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  Mat4 matrix = node().WorldMatrix();
  if (flipX) matrix[0] *= -1;
  if (flipY) matrix[1] *= -1;
  switch (drawMode) {
    case DrawMode::Simple:
      // A cut at or below the frame's bottom hides nothing, so the sprite is drawn whole.
      if (hiddenBelow && *hiddenBelow > sprite->frame.min.y) return DrawAbove(list, matrix, *hiddenBelow);
      return list.AddSprite(*sprite, matrix, color);
    case DrawMode::Sliced:
      return list.AddSliced(*sprite, matrix, Area(), color);
    case DrawMode::Tiled:
      return list.AddTiled(*sprite, matrix, Area(), color);
  }
}

Rect SpriteRenderer::OpaqueArea() {
  const bool plain = !material && overrides.Empty() && maskInteraction == MaskInteraction::None;
  if (!sprite || !plain || drawMode != DrawMode::Simple || hiddenBelow || color.a < 1) return {};
  const Vec2 flip(flipX ? -1 : 1, flipY ? -1 : 1);
  const Rect& cover = sprite->cover;
  return Rect{cover.min * flip, cover.min * flip}.Including(cover.max * flip);
}

// The part above the cut, at its own size: the pixels under the cover are never filled.
void SpriteRenderer::DrawAbove(DrawList& list, const Mat4& matrix, float cut) {
  const Rect& frame = sprite->frame;
  if (cut >= frame.max.y) return;
  const Rect shown{{frame.min.x, cut}, frame.max};
  list.AddStretched(*sprite, matrix, shown, shown, color);
}

Rect SpriteMask::Area() const { return sprite ? sprite->frame : Rect::FromCenter(Vec2(0), size); }

Rect SpriteMask::Bounds() const { return Area().Transformed(node().WorldMatrix()); }

void SpriteMask::AddShape(DrawList& list) const {
  if (sprite) {
    list.AddSprite(*sprite, node().WorldMatrix(), Color::White());
  } else {
    list.AddRect(node().WorldMatrix(), Area(), Color::White());
  }
}

}  // namespace tt
