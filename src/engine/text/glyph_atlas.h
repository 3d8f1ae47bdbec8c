#pragma once

#include "engine/render/texture.h"
#include "engine/text/fonts.h"

/// Every glyph drawn so far, in white, on a few shared textures.
namespace tt::glyphs {

struct Glyph {
  const Texture* texture = nullptr;  ///< Lives as long as the program. Null for a glyph with no ink.
  Rect area;                         ///< In ems from the pen.
  Rect uv;                           ///< `min` is the top left corner.
};

/// The size at which to keep glyphs that are seen at `pixels` to the em. There are only a few such sizes, so that text
/// which grows or shrinks does not fill the textures.
int StoredSize(float pixels);

/// `outline` is in ems.
const Glyph& Get(fonts::FontId font, uint32_t id, int storedSize, float outline);

}  // namespace tt::glyphs
