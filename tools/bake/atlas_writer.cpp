#include "bake/atlas_writer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/atlas_file.h"

namespace tt {
namespace {

constexpr int kTileSide = 256 - 2 * kPagePadding;
// Sprites start on multiples of this, so that the smaller copies of a page do not mix them either.
constexpr int kAlignment = 4;

int Aligned(int length) { return (length + kAlignment - 1) / kAlignment * kAlignment; }

bool IsOpaque(const Pixels& pixels) {
  return std::ranges::all_of(pixels.data, [](Rgba pixel) { return pixel.a == 255; });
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

/// The outline of what lies on a page so far. Each new block goes where its bottom edge is nearest the top.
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

/// Gathers padded blocks of pixels and lays them out on pages.
class Packer {
 public:
  struct Block {
    Pixels pixels;
    int page = 0;
    glm::ivec2 corner{};
  };

  explicit Packer(int pageSide) : pageSide(pageSide) {}

  const Block& Add(Pixels pixels) {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels.data.data()), pixels.data.size() * sizeof(Rgba));
    std::vector<const Block*>& alike = byHash[std::hash<std::string_view>()(bytes)];
    for (const Block* block : alike) {
      if (block->pixels.width == pixels.width && block->pixels.data == pixels.data) return *block;
    }
    return *alike.emplace_back(&blocks.emplace_back(Block{std::move(pixels)}));
  }

  void Pack() {
    std::vector<Block*> tallestFirst;
    for (Block& block : blocks) tallestFirst.push_back(&block);
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const Block* block) { return block->pixels.height; });
    for (Block* block : tallestFirst) Place(*block);
  }

  size_t PageCount() const { return pages.size(); }
  glm::ivec2 PageSize(int page) const { return pages[page].Used(); }

  Pixels PagePixels(int page) const {
    Pixels pixels(PageSize(page).x, PageSize(page).y);
    for (const Block& block : blocks) {
      for (int y = 0; block.page == page && y < block.pixels.height; ++y) {
        std::copy_n(&block.pixels.At(0, y), block.pixels.width, &pixels.At(block.corner.x, block.corner.y + y));
      }
    }
    return pixels;
  }

 private:
  void Place(Block& block) {
    const glm::ivec2 size(Aligned(block.pixels.width), Aligned(block.pixels.height));
    for (block.page = 0;; ++block.page) {
      if (block.page == std::ssize(pages)) pages.emplace_back(glm::max(size, glm::ivec2(pageSide)));
      if (const std::optional<glm::ivec2> corner = pages[block.page].Place(size)) {
        block.corner = *corner;
        return;
      }
    }
  }

  int pageSide;
  std::deque<Block> blocks;
  std::unordered_map<size_t, std::vector<const Block*>> byHash;
  std::vector<Skyline> pages;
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

void AddPieces(const Cutout& cutout, Packer& packer, std::vector<Piece>& pieces) {
  const Pixels& pixels = cutout.raster.pixels;
  const glm::ivec2 whole = glm::max(glm::ivec2(pixels.width, pixels.height), 1);
  const bool tiled = cutout.mayBeTiled && std::max(whole.x, whole.y) > kLargestUntiled;
  const glm::ivec2 step = tiled ? glm::ivec2(kTileSide) : whole;
  const bool repeatEdge = tiled || IsOpaque(pixels);
  for (glm::ivec2 corner(0); corner.y < whole.y; corner.y += step.y) {
    for (corner.x = 0; corner.x < whole.x; corner.x += step.x) {
      const glm::ivec2 size = glm::min(step, whole - corner);
      Pixels padded = Padded(pixels, corner, size, repeatEdge);
      if (tiled && std::ranges::all_of(padded.data, [](Rgba pixel) { return pixel.a == 0; })) continue;
      AtlasFile::Layout layout = WholeLayout(cutout);
      layout.width = size.x;
      layout.height = size.y;
      layout.trimLeft += corner.x;
      layout.trimTop += corner.y;
      layout.opaque = IsOpaque(padded);
      pieces.push_back({{cutout.name, layout}, &packer.Add(std::move(padded))});
    }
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
    entry.layout.x = block->corner.x + kPagePadding;
    entry.layout.y = block->corner.y + kPagePadding;
    atlas.sprites.push_back(std::move(entry));
  }
  return atlas;
}

}  // namespace

void WriteAtlases(Bake& bake, const OutputWriter& write, const std::string& pageStem,
                  const std::vector<CutoutSheet>& sheets, int pageSide) {
  Packer packer(pageSide);
  std::vector<std::vector<Piece>> pieces(sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    for (const Cutout& cutout : sheets[i].cutouts) AddPieces(cutout, packer, pieces[i]);
  }
  packer.Pack();
  bake.ForEachIndex(packer.PageCount(), [&](size_t page) {
    write(PagePath(pageStem, page), EncodePage(packer.PagePixels(static_cast<int>(page))));
  });
  for (size_t i = 0; i < sheets.size(); ++i) {
    write(sheets[i].path + std::string(kAtlasExtension), EncodeAtlas(MakeAtlas(pieces[i], packer, pageStem)));
  }
}

}  // namespace tt
