/*
 * Picks a font for each character from a fixed list of files and draws its glyphs as coverage. A
 * `FontId` is a place in `kSources`, and the same place in the library's `fonts`. `Library::Open`
 * loads a font on first use, once for FreeType and once for HarfBuzz, from the same file and face
 * index, so a glyph number from the shaper means the same glyph in `Rasterize`. Opened fonts stay
 * in the one shared `Library` until the program exits.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/device/locale.h"

namespace tt::fonts {
namespace {

struct Source {
  const char* path;
  int index;
};

constexpr const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The order must match the enum below: `kKorean` is 5, which is face 1 of the collection. A new
// font needs an entry in both.
constexpr auto kSources = std::to_array<Source>({
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf", 0},
    {kCjk, 0},
    {kCjk, 1},
    {kCjk, 2},
    {kCjk, 3},
});
enum : FontId { kRound, kWide, kArabic, kSymbols, kJapanese, kKorean, kSimplified, kTraditional };

// The file name without folder and extension, such as NotoSans-Bold. The four faces of the
// collection share one name.
std::string NameOf(const Source& source) { return std::filesystem::path(source.path).stem().string(); }

/// FreeType measures in 64ths of a pixel.
constexpr int kSubpixels = 64;

// `opened` means tried. After a failure both pointers stay null, which callers take as a missing
// font.
struct Font {
  bool opened = false;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

class Library {
 public:
  Library() { FT_Init_FreeType(&freetype); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    // Does nothing for a font without a shaper. The faces need no call of their own, since
    // `FT_Done_FreeType` releases them.
    for (Font& font : fonts) hb_font_destroy(font.shaper);
    FT_Done_FreeType(freetype);
  }

  Font& Open(FontId id) {
    Font& font = fonts[id];
    if (font.opened) return font;
    // Set before the attempt, so that a missing file is looked for and logged once and not for
    // every character.
    font.opened = true;
    const Source& source = kSources[id];
    if (FT_New_Face(freetype, source.path, source.index, &font.face) != 0) {
      Log::Warning("Cannot open the font {}", source.path);
      font.face = nullptr;
      return font;
    }
    hb_blob_t* blob = hb_blob_create_from_file(source.path);
    hb_face_t* face = hb_face_create(blob, source.index);
    font.shaper = hb_font_create(face);
    hb_font_set_scale(font.shaper, kShapingUnits, kShapingUnits);
    // These give up only our own references; the font keeps the face, and the face the file's
    // bytes.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
  }

  // Replaces `glyph` by its outer border, which fills the old shape and `pixels` around it: 2
  // pixels are a radius of 128 subpixels. Without a stroker the glyph stays as it was.
  void Grow(FT_Glyph& glyph, int pixels) const {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(freetype, &stroker) != 0) return;
    FT_Stroker_Set(stroker, FT_Fixed{pixels} * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

 private:
  FT_Library freetype = nullptr;
  std::array<Font, kSources.size()> fonts;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

/// Chinese, Japanese and Korean draw the characters that they share differently.
FontId HanFont() {
  switch (Device::Language()) {
    case SystemLanguage::Japanese:
      return kJapanese;
    case SystemLanguage::Korean:
      return kKorean;
    case SystemLanguage::ChineseTraditional:
      return kTraditional;
    default:
      return kSimplified;
  }
}

}  // namespace

std::vector<std::string> Installed() {
  std::vector<std::string> names;
  for (const Source& source : kSources) {
    // Only face 0 counts, so the collection is listed once.
    if (source.index == 0 && std::filesystem::exists(source.path)) names.push_back(NameOf(source));
  }
  std::ranges::sort(names);
  return names;
}

FontId Named(std::string_view name) {
  if (name.empty()) return kRound;
  // Finds the first match, so the collection's name gives `kJapanese`, whatever the device's
  // language.
  const auto* found = std::ranges::find(kSources, name, NameOf);
  return found != kSources.end() ? static_cast<FontId>(found - kSources.begin()) : FontId{kRound};
}

// `first` is tried before the usual order, and its second turn there changes nothing. Of the four
// collection faces only the one for the device's language takes part, unless `first` names
// another.
FontId FontFor(char32_t character, FontId first) {
  const std::array<FontId, 6> order = {first, kRound, kWide, kArabic, HanFont(), kSymbols};
  const auto* found = std::ranges::find_if(order, [&](FontId font) { return Covers(font, character); });
  return found != order.end() ? *found : FontId{kRound};
}

bool Covers(FontId font, char32_t character) {
  FT_Face face = TheLibrary().Open(font).face;
  // Glyph 0 is the one drawn for a missing character. A font without a file covers nothing, which
  // sends `FontFor` on to the next.
  return face != nullptr && FT_Get_Char_Index(face, character) != 0;
}

hb_font_t* Shaper(FontId font) { return TheLibrary().Open(font).shaper; }

GlyphBitmap Rasterize(FontId font, uint32_t glyph, int pixels, int outline) {
  FT_Face face = TheLibrary().Open(font).face;
  FT_Glyph shape = nullptr;
  // The checks run in order: the size must be set before the glyph is loaded. Embedded bitmaps are
  // refused because `Grow` needs an outline.
  if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, pixels) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) TheLibrary().Grow(shape, outline);

  GlyphBitmap result;
  // On success `shape` has become a bitmap glyph and the outline is freed, which makes the cast
  // below valid. On failure it is still the outline, so the one `FT_Done_Glyph` fits both cases.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top, {}};
    // Row by row, because `pitch`, the step between rows, may be more than the width, while
    // `coverage` has no gaps. A space has no rows and leaves it empty.
    for (ptrdiff_t y = 0; y < result.height; ++y) {
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(shape);
  return result;
}

}  // namespace tt::fonts
