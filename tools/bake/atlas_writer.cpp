#include "bake/atlas_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/atlas_file.h"

namespace tt {
namespace {

constexpr int kTileSide = 128 - 2 * kPagePadding;
/// Opaque cells side by side are joined in pairs: a pair is large enough to be drawn without blending, and leaves the
/// packing of the pages almost as it was with single cells. Runs of eight drew a little faster (the supermarket a
/// hundredth or two of the bare frame), but packed the pages otherwise and held the mermaids' house's pan 34 MB higher.
constexpr int kMostCellsJoined = 2;
// Sprites start on multiples of this, so that the smaller copies of a page do not mix them either.
constexpr int kAlignment = 4;

int Aligned(int length) { return (length + kAlignment - 1) / kAlignment * kAlignment; }

bool IsOpaque(const Pixels& pixels) {
  return std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a == 255; });
}

/// The colour of every pixel, where they are all one opaque colour; clear where not. Taken of a tile with the margin
/// round it on its page, it is what GL would sample anywhere inside the tile, at any of its mipmaps.
Rgba OneColour(const Pixels& pixels) {
  if (pixels.data.empty() || pixels.data[0].a != 255) return {};
  const Rgba first = pixels.data[0];
  return std::ranges::all_of(pixels.data, [&](Rgba pixel) { return pixel == first; }) ? first : Rgba{};
}

/// Shrinks a tile of a large picture to the box round what is drawn in it, so that its clear part costs nothing to
/// draw: software GL pays for every pixel that a blended quad covers, clear or not. False if nothing is drawn there at
/// all.
bool ShrinkToInk(const Pixels& pixels, glm::ivec2& corner, glm::ivec2& size) {
  glm::ivec2 low = corner + size, high = corner - 1;
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    for (int x = corner.x; x < corner.x + size.x; ++x) {
      if (pixels.At(x, y).a == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (high.x < low.x) return false;
  // A texel of clear edge stays, so that filtering still fades the outline out as it did in the whole tile.
  const glm::ivec2 end = corner + size;
  corner = glm::max(low - 1, corner);
  size = glm::min(high + 2, end) - corner;
  return true;
}

/// The pixels that a picture's tiles cover, once each is cut to its ink.
int64_t TiledArea(const Pixels& pixels, glm::ivec2 whole) {
  int64_t area = 0;
  for (glm::ivec2 corner(0); corner.y < whole.y; corner.y += kTileSide) {
    for (corner.x = 0; corner.x < whole.x; corner.x += kTileSide) {
      glm::ivec2 inked = corner, size = glm::min(glm::ivec2(kTileSide), whole - corner);
      if (ShrinkToInk(pixels, inked, size)) area += int64_t{size.x} * size.y;
    }
  }
  return area;
}

bool IsWorthTiling(const Pixels& pixels, glm::ivec2 whole) {
  /// A picture of middling size is cut up only where its tiles leave out at least this share of it.
  constexpr double kLeftOutShare = 0.25;
  const int longest = std::max(whole.x, whole.y);
  if (longest > kLargestUntiled) return true;
  if (longest <= kSmallestTiled) return false;
  return TiledArea(pixels, whole) <= (1 - kLeftOutShare) * whole.x * whole.y;
}

// A region with a margin of the pixels round it. Past the picture's edge those repeat the edge, or are clear.
Pixels Padded(const Pixels& source, glm::ivec2 corner, glm::ivec2 size, bool repeatEdge) {
  Pixels padded(size.x + 2 * kPagePadding, size.y + 2 * kPagePadding);
  for (int y = 0; y < padded.height && !source.data.empty(); ++y) {
    const int fromY = corner.y + y - kPagePadding, nearY = std::clamp(fromY, 0, source.height - 1);
    for (int x = 0; x < padded.width; ++x) {
      const int fromX = corner.x + x - kPagePadding, nearX = std::clamp(fromX, 0, source.width - 1);
      if (repeatEdge || (nearX == fromX && nearY == fromY)) padded.At(x, y) = source.At(nearX, nearY);
    }
  }
  return padded;
}

/// The outline of what lies in an area so far. Each new block goes where its bottom edge is nearest the top.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 limit) : limit(limit), heights(limit.x / kAlignment) {}

  std::optional<glm::ivec2> Place(glm::ivec2 size) {
    const size_t span = size.x / kAlignment;
    size_t bestColumn = 0;
    int bestTop = INT_MAX;
    for (size_t column = 0; column + span <= heights.size(); ++column) {
      if (column > 0 && heights[column] == heights[column - 1]) continue;
      const int top = *std::max_element(heights.begin() + column, heights.begin() + column + span);
      if (top < bestTop) bestTop = top, bestColumn = column;
    }
    if (bestTop > limit.y - size.y) return {};
    std::fill_n(heights.begin() + bestColumn, span, bestTop + size.y);
    const glm::ivec2 corner(bestColumn * kAlignment, bestTop);
    used = glm::max(used, corner + size);
    return corner;
  }

  glm::ivec2 Used() const { return used; }

 private:
  glm::ivec2 limit;
  glm::ivec2 used{};
  std::vector<int> heights;
};

/// Lays blocks out on a page in shelves: bands across the whole page, each packed on its own. A shelf is a strip of
/// the page file, and GL is given only the strips that are drawn, so blocks that come one after another (those of one
/// group) share shelves. A shelf takes only as many rows as its blocks use.
class ShelfPage {
 public:
  struct Spot {
    int shelf;
    glm::ivec2 corner;  ///< In the shelf.
  };

  explicit ShelfPage(glm::ivec2 limit) : limit(limit) {}

  std::optional<Spot> Place(glm::ivec2 size) {
    if (size.x > limit.x) return {};
    for (int shelf = std::ssize(shelves); shelf-- > 0;) {
      if (const std::optional<glm::ivec2> corner = shelves[shelf].Place(size)) return Spot{shelf, *corner};
    }
    const int rows = std::max(size.y, kStripRows);
    if (rowsSetAside + rows > limit.y) return {};
    rowsSetAside += rows;
    return Spot{static_cast<int>(shelves.size()), *shelves.emplace_back(glm::ivec2(limit.x, rows)).Place(size)};
  }

  /// Where a spot lies on the page, once every block is placed.
  glm::ivec2 Corner(const Spot& spot) const {
    int top = 0;
    for (int shelf = 0; shelf < spot.shelf; ++shelf) top += shelves[shelf].Used().y;
    return spot.corner + glm::ivec2(0, top);
  }

  glm::ivec2 Used() const {
    glm::ivec2 used{};
    for (const Skyline& shelf : shelves) used = {std::max(used.x, shelf.Used().x), used.y + shelf.Used().y};
    return used;
  }

  std::vector<int> StripHeights() const {
    std::vector<int> heights;
    for (const Skyline& shelf : shelves) heights.push_back(shelf.Used().y);
    return heights;
  }

 private:
  glm::ivec2 limit;
  int rowsSetAside = 0;
  std::vector<Skyline> shelves;
};

/// Gathers padded blocks of pixels and lays them out on pages.
class Packer {
 public:
  struct Block {
    Pixels pixels;
    int group = 0;
    int page = 0;
    ShelfPage::Spot spot{};
  };

  explicit Packer(glm::ivec2 pageSize) : pageSize(pageSize) {}

  /// Blocks of one group are drawn together: they are laid side by side, the groups in the order they came.
  const Block& Add(Pixels pixels, int group) {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data.data()), pixels.data.size() * sizeof(Rgba));
    std::vector<const Block*>& alike = byHash[std::hash<std::string_view>()(bytes)];
    for (const Block* block : alike) {
      if (block->pixels.width == pixels.width && block->pixels.data == pixels.data) return *block;
    }
    return *alike.emplace_back(&blocks.emplace_back(Block{std::move(pixels), group}));
  }

  void Pack() {
    std::vector<Block*> order;
    for (Block& block : blocks) order.push_back(&block);
    std::ranges::stable_sort(order, [](const Block* a, const Block* b) {
      return a->group != b->group ? a->group < b->group : a->pixels.height > b->pixels.height;
    });
    for (Block* block : order) Place(*block);
  }

  size_t PageCount() const { return pages.size(); }
  glm::ivec2 PageSize(int page) const { return pages[page].Used(); }
  glm::ivec2 Corner(const Block& block) const { return pages[block.page].Corner(block.spot); }
  std::vector<int> StripHeights(int page) const { return pages[page].StripHeights(); }

  Pixels PagePixels(int page) const {
    Pixels pixels(PageSize(page).x, PageSize(page).y);
    for (const Block& block : blocks) {
      const glm::ivec2 corner = Corner(block);
      for (int y = 0; block.page == page && y < block.pixels.height; ++y) {
        std::copy_n(&block.pixels.At(0, y), block.pixels.width, &pixels.At(corner.x, corner.y + y));
      }
    }
    return pixels;
  }

 private:
  void Place(Block& block) {
    const glm::ivec2 size(Aligned(block.pixels.width), Aligned(block.pixels.height));
    for (block.page = 0;; ++block.page) {
      if (block.page == std::ssize(pages)) pages.emplace_back(glm::max(size, pageSize));
      if (const std::optional<ShelfPage::Spot> spot = pages[block.page].Place(size)) {
        block.spot = *spot;
        return;
      }
    }
  }

  glm::ivec2 pageSize;
  std::deque<Block> blocks;
  std::unordered_map<size_t, std::vector<const Block*>> byHash;
  std::vector<ShelfPage> pages;
};

struct Piece {
  AtlasFile::Entry entry;
  const Packer::Block* block;
};

AtlasFile::Layout WholeLayout(const Cutout& cutout) {
  const Box frame = cutout.frame.value_or(cutout.raster.box);
  const glm::vec2 size = frame.Size() * cutout.density;
  const glm::vec2 trim = (cutout.raster.box.min - frame.min) * cutout.density;
  const glm::vec2 pivot = (cutout.pivot - frame.min) * cutout.density;
  return {.fullWidth = size.x,
          .fullHeight = size.y,
          .trimLeft = trim.x,
          .trimTop = trim.y,
          .pivotX = pivot.x,
          .pivotY = pivot.y,
          .borderLeft = cutout.border[0] * cutout.density,
          .borderTop = cutout.border[1] * cutout.density,
          .borderRight = cutout.border[2] * cutout.density,
          .borderBottom = cutout.border[3] * cutout.density,
          .pixelsPerUnit = kPixelsPerUnit * cutout.density};
}

/// Numbers the groups in the order they are first met.
class Groups {
 public:
  int Of(size_t sheet, int group, glm::ivec2 chunk) {
    return numbers.try_emplace({sheet, group, chunk.x, chunk.y}, static_cast<int>(numbers.size())).first->second;
  }

 private:
  std::map<std::tuple<size_t, int, int, int>, int> numbers;
};

/// A tile of a large picture, before it is padded and packed.
struct TileCut {
  glm::ivec2 cell;    ///< Which of the grid's cells it starts at.
  glm::ivec2 corner;  ///< Its top left in the picture.
  glm::ivec2 size;
};

/// Whether a cell of the grid is drawn whole and opaque, as most of a room's backdrop is.
bool IsWholeAndOpaque(const Pixels& pixels, glm::ivec2 corner, glm::ivec2 size) {
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    for (int x = corner.x; x < corner.x + size.x; ++x) {
      if (pixels.At(x, y).a != 255) return false;
    }
  }
  return true;
}

/// The tiles of one row of a large picture's grid. Each is cut to its ink, but opaque cells side by side within one
/// group join in one tile: software GL draws a large opaque quad without blending, and pays for every edge of a quad
/// in the tiles of the screen that it crosses, so that the supermarket's frame took a thirtieth less with them.
std::vector<TileCut> RowOfTiles(const Pixels& pixels, glm::ivec2 whole, int row, int cellsInGroup) {
  std::vector<TileCut> tiles;
  bool lastJoins = false;
  for (glm::ivec2 cell(0, row); cell.x * kTileSide < whole.x; ++cell.x) {
    glm::ivec2 corner = cell * kTileSide;
    glm::ivec2 size = glm::min(glm::ivec2(kTileSide), whole - corner);
    const bool joins = IsWholeAndOpaque(pixels, corner, size);
    if (joins && lastJoins && cell.x % std::min(cellsInGroup, kMostCellsJoined) != 0) {
      tiles.back().size.x += size.x;
      continue;
    }
    lastJoins = joins;
    if (joins || ShrinkToInk(pixels, corner, size)) tiles.push_back({cell, corner, size});
  }
  return tiles;
}

/// A tile of several cells takes on its page the room of as many tiles of one cell, its last column repeated, so that
/// the page is laid out as it would be with them, and a view holds as much of it.
Pixels WidenedToItsCells(Pixels padded, int width) {
  constexpr int kCell = kTileSide + 2 * kPagePadding;
  const int cells = (width + kTileSide - 1) / kTileSide;
  const int wide =
      std::max(padded.width, (cells - 1) * kCell + Aligned(width - (cells - 1) * kTileSide + 2 * kPagePadding));
  if (cells < 2 || wide == padded.width) return padded;
  Pixels widened(wide, padded.height);
  for (int y = 0; y < padded.height; ++y) {
    std::copy_n(&padded.At(0, y), padded.width, &widened.At(0, y));
    std::fill(&widened.At(padded.width, y), &widened.At(0, y) + wide, padded.At(padded.width - 1, y));
  }
  return widened;
}

/// How far a cover keeps from the edge of what is opaque, in the picture's pixels: as far as the smallest mipmap that
/// a picture is drawn from reaches beyond a pixel, so that nothing drawn there is partly see-through.
constexpr int kCoverInset = 8;
/// A cover smaller than this each way is not worth the cuts that it makes in what lies behind it.
constexpr int kSmallestCover = 96;

/// The largest box that the picture draws opaque, shrunk by kCoverInset on every side. Empty where none is large
/// enough.
glm::ivec4 CoverBox(const Pixels& pixels) {
  const PixelBox opaque = LargestOpaqueBox(pixels);
  const glm::ivec4 box = glm::ivec4(opaque.x, opaque.y, opaque.width, opaque.height) +
                         glm::ivec4(kCoverInset, kCoverInset, -2 * kCoverInset, -2 * kCoverInset);
  return box.z >= kSmallestCover && box.w >= kSmallestCover ? box : glm::ivec4(0);
}

/// The tiles of a large picture are grouped by neighbourhood, a shelf's width of them each, since a view shows them
/// together.
void AddPieces(const Cutout& cutout, size_t sheet, int pageWidth, Groups& groups, Packer& packer,
               std::vector<Piece>& pieces) {
  const Pixels& pixels = cutout.raster.pixels;
  const glm::ivec2 whole = glm::max(glm::ivec2(pixels.width, pixels.height), 1);
  const bool tiled = cutout.mayBeTiled && IsWorthTiling(pixels, whole);
  const bool repeatEdge = tiled || IsOpaque(pixels);
  const int cellsInGroup = std::max(1, pageWidth / (kTileSide + 2 * kPagePadding));
  const glm::ivec4 cover = CoverBox(pixels);
  std::vector<TileCut> cuts;
  if (!tiled) cuts.push_back({glm::ivec2(0), glm::ivec2(0), whole});
  for (int row = 0; tiled && row * kTileSide < whole.y; ++row) {
    std::ranges::copy(RowOfTiles(pixels, whole, row, cellsInGroup), std::back_inserter(cuts));
  }
  for (const TileCut& cut : cuts) {
    Pixels padded = Padded(pixels, cut.corner, cut.size, repeatEdge);
    if (tiled) padded = WidenedToItsCells(std::move(padded), cut.size.x);
    AtlasFile::Layout layout = WholeLayout(cutout);
    layout.width = cut.size.x;
    layout.height = cut.size.y;
    layout.trimLeft += cut.corner.x;
    layout.trimTop += cut.corner.y;
    layout.opaque = IsOpaque(padded);
    layout.flat = OneColour(padded);
    if (cover.z > 0) {
      layout.coverLeft = layout.trimLeft - cut.corner.x + cover.x;
      layout.coverTop = layout.trimTop - cut.corner.y + cover.y;
      layout.coverWidth = cover.z;
      layout.coverHeight = cover.w;
    }
    const int group = groups.Of(sheet, cutout.group, {cut.cell.x / cellsInGroup, cut.cell.y});
    pieces.push_back({{cutout.name, layout}, &packer.Add(std::move(padded), group)});
  }
}

std::string PagePath(const std::string& stem, size_t page) {
  return fmt::format("{}-{}{}", stem, page, kPageExtension);
}

AtlasFile MakeAtlas(const std::vector<Piece>& pieces, const Packer& packer, const std::string& pageStem) {
  AtlasFile atlas;
  std::map<int, int> ownPageNumbers;
  for (auto [entry, block] : pieces) {
    const auto [number, isNew] = ownPageNumbers.try_emplace(block->page, static_cast<int>(atlas.pages.size()));
    const glm::ivec2 size = packer.PageSize(block->page);
    if (isNew) atlas.pages.push_back({PagePath(pageStem, block->page), size.x, size.y});
    entry.layout.page = number->second;
    const glm::ivec2 corner = packer.Corner(*block);
    entry.layout.x = corner.x + kPagePadding;
    entry.layout.y = corner.y + kPagePadding;
    atlas.sprites.push_back(std::move(entry));
  }
  return atlas;
}

}  // namespace

void WriteAtlases(Bake& bake, const OutputWriter& write, const std::string& pageStem,
                  const std::vector<CutoutSheet>& sheets, glm::ivec2 pageSize) {
  Packer packer(pageSize);
  Groups groups;
  std::vector<std::vector<Piece>> pieces(sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    for (const Cutout& cutout : sheets[i].cutouts) AddPieces(cutout, i, pageSize.x, groups, packer, pieces[i]);
  }
  packer.Pack();
  bake.ForEachIndex(packer.PageCount(), [&](size_t page) {
    const int number = static_cast<int>(page);
    write(PagePath(pageStem, page), EncodePage(packer.PagePixels(number), packer.StripHeights(number)));
  });
  for (size_t i = 0; i < sheets.size(); ++i) {
    write(sheets[i].path + std::string(kAtlasExtension), EncodeAtlas(MakeAtlas(pieces[i], packer, pageStem)));
  }
}

}  // namespace tt
