#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace tt {

/// Words in the world: a price on a tag, the sum on a till. Font sizes are in pixels, a hundred to the unit.
class TextRenderer : public Renderer, public TextBlock {
 public:
  COMPONENT(TextRenderer, Renderer, text_, color, size, fontSize, minFontSize, lineSpacing, align, wrap, rightToLeft,
            outline, outlineColor)

  Rect Bounds() override;
  void Draw(DrawList& list) override;

  Color color = kInk;
  /// The box around the node that the text must fit, in world units. A side of zero sets no limit.
  Vec2 size{0};

 private:
  Mat4 PixelMatrix() const;
  Rect Box() const { return Rect::FromCenter(Vec2(0), size * kPixelsPerUnit); }
};

}  // namespace tt
