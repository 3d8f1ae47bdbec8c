/*
 * Keeps a text's layout and its atlas glyphs between frames and turns them into quads. AddText
 * asks LayoutIn for a current layout, then AddInk draws the rim and the letters, each from its own
 * cache. LayoutIn must run before AddInk, which reads `layout` and pairs its glyphs with the
 * cached ones by index.
 */
#include "engine/text/text_block.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"

namespace tt {

void TextBlock::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  OnTextChanged();
}

TextStyle TextBlock::Style() const {
  const int cell = static_cast<int>(align);
  // Column and row of a three by three grid: 5 gives column 2 and row 1, hence (1, 0.5).
  return {fontSize, minFontSize, lineSpacing, Vec2(cell % 3, cell / 3) / 2.f, wrap, rightToLeft, font};
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) {
  const TextStyle style = Style();
  if (!laidOut || laidOut->text != text_ || laidOut->style != style || laidOut->box != box) {
    laidOut = {text_, style, box};
    layout = LayOutText(text_, style, box);
    // StoredSize never returns 0, so this makes AddInk fetch the glyphs anew.
    letters.storedSize = rims.storedSize = 0;
  }
  return layout;
}

Vec2 TextBlock::Measure(float width) const {
  TextStyle style = Style();
  style.minSize = 0;
  return LayOutText(text_, style, {width, 0}).size;
}

void TextBlock::AddText(DrawList& list, const Mat4& matrix, const Rect& area, Color color) {
  if (text_.empty()) return;
  const Vec2 reach = LayoutIn(area.Size()).size;
  // Text may stick out of its box, so the box is widened by the text's whole size before the test.
  if (!Rect{area.min - reach, area.max + reach}.Transformed(matrix).Overlaps(list.View())) return;
  if (outline > 0) AddInk(list, matrix, area.min, outlineColor.WithAlpha(outlineColor.a * color.a), rims, outline);
  AddInk(list, matrix, area.min, color, letters, 0);
}

void TextBlock::AddInk(DrawList& list, const Mat4& matrix, Vec2 origin, Color color, Ink& ink, float rim) const {
  const int storedSize = glyphs::StoredSize(layout.fontSize * glm::length(Vec2(matrix[1])) * list.PixelsPerUnit());
  if (ink.storedSize != storedSize || ink.outline != rim) {
    ink.storedSize = storedSize;
    ink.outline = rim;
    ink.glyphs.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
      // Dividing by the unshrunk size makes the rim shrink with the letters: 4 at size 48 becomes
      // 2 when the text shrinks to 24.
      ink.glyphs.push_back(&glyphs::Get(placed.font, placed.id, storedSize, rim / fontSize));
    }
  }

  const Rgba tint = Premultiplied(color);
  for (size_t i = 0; i < ink.glyphs.size(); ++i) {
    const glyphs::Glyph& glyph = *ink.glyphs[i];
    if (!glyph.texture) continue;
    const auto corner = [&](Vec2 at) {
      const Vec2 local = origin + layout.glyphs[i].pen + (glyph.area.min + glyph.area.Size() * at) * layout.fontSize;
      return Vertex{Transform(matrix, local), glyph.uv.min + glyph.uv.Size() * Vec2(at.x, 1 - at.y), tint};
    };
    const std::array quad = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    list.AddQuads(glyph.texture, quad);
  }
}

}  // namespace tt
