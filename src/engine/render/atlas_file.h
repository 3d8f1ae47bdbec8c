#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixels.h"

// The two kinds of file a picture is baked into. The small one says where each sprite lies, and is all that logic ever
// reads; the pixels are in page files, which several pictures may share and which are opened when first drawn.

struct ZSTD_DCtx_s;

namespace tt {

inline constexpr std::string_view kAtlasExtension = ".atlas";
inline constexpr std::string_view kPageExtension = ".page";
/// Transparent pixels to keep around each sprite of a page, so that one drawn small shows nothing of its neighbours.
inline constexpr int kPagePadding = 4;

/// The contents of an atlas file: the sprites of one picture.
struct AtlasFile {
  struct Page {
    std::string path;  ///< Load path of the page file, extension included.
    int width = 0, height = 0;
  };

  /// Where a sprite lies. Everything is in page pixels, x to the right and y down.
  struct Layout {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  ///< The trimmed pixels on the page.
    float fullWidth = 0, fullHeight = 0;      ///< The size before trimming.
    float trimLeft = 0, trimTop = 0;          ///< Where the trimmed pixels start in the full rectangle.
    float pivotX = 0, pivotY = 0;             ///< From the full rectangle's top left; may lie outside it.
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;  ///< Nine-slice; do not trim these.
    float pixelsPerUnit = 100;  ///< 200 for a picture baked at twice its size, 50 for one baked at half.
    int opaque = 0;             ///< 1 when every trimmed pixel has alpha 255: it is then drawn without blending.
    /// The largest upright box of the whole picture that it draws opaque, kept a few pixels clear of its edges, in
    /// the full rectangle's pixels as the trim is: what lies behind it there need not be drawn. Empty for none.
    float coverLeft = 0, coverTop = 0, coverWidth = 0, coverHeight = 0;
    /// The one colour of every pixel of the tile and of the margin round it on its page, where they are all one
    /// opaque colour: the tile is then drawn as that colour, with no picture. Clear for none.
    Rgba flat;
  };

  struct Entry {
    /// The group's name; empty for the drawing's own picture. Entries of one name are the tiles of one sprite.
    std::string name;
    Layout layout;
  };

  std::vector<Page> pages;
  std::vector<Entry> sprites;
};

std::string EncodeAtlas(const AtlasFile& atlas);
std::optional<AtlasFile> DecodeAtlas(std::string_view bytes);

/// A page is cut across its whole width into strips, each compressed on its own, so that GL can be given only the
/// strips that a picture draws from. No sprite crosses from one strip into the next. Without `stripHeights`, which
/// must add up to the page's height, the page is one strip.
std::string EncodePage(const Pixels& pixels, std::span<const int> stripHeights = {});
std::optional<Pixels> DecodePage(std::string_view bytes);
/// The top row of each strip of a page of the given size, then the page's height. Empty when the bytes are damaged
/// or of another size.
std::vector<int> PageStripTops(std::string_view bytes, int width, int height);
/// Decodes one strip of a page of the given size a band of at most `bandRows` rows at a time, top first, so that the
/// strip never lies in memory whole; `top` is the band's row on the page. False when the bytes are damaged or of
/// another size; the bands before the damage were taken.
bool DecodeStripInBands(std::string_view bytes, int width, int height, int strip, int bandRows,
                        const std::function<void(int top, const Pixels& band)>& take);

/// Decodes one strip of a page a band at a time, as its caller asks for them, so that a large strip can be decoded a
/// part in each of several frames. The bytes must outlive it.
class StripDecoder {
 public:
  StripDecoder(std::string_view bytes, int width, int height, int strip);
  StripDecoder(StripDecoder&&) noexcept;
  StripDecoder& operator=(StripDecoder&&) noexcept;
  ~StripDecoder();

  /// Whether the bytes hold such a strip, and none of it has yet been found damaged.
  bool Valid() const { return valid; }
  bool Done() const { return next >= bottom; }
  /// The page's row that the next band starts at.
  int NextRow() const { return next; }
  /// Decodes the next band, of at most `rows` rows, into `band`. False when the bytes are damaged, or it is done.
  bool Next(int rows, Pixels& band);

 private:
  std::string_view compressed;
  size_t read = 0;
  std::unique_ptr<ZSTD_DCtx_s, size_t (*)(ZSTD_DCtx_s*)> stream;
  int width = 0;
  int next = 0, bottom = 0;
  bool valid = false;
};

}  // namespace tt
