#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/raster.h"

namespace tt {

inline constexpr int kPageSide = 2048;
/// A longer picture is cut into tiles, if it may be.
inline constexpr int kLargestUntiled = 1024;
/// A picture longer than this is cut into tiles too, if it may be and that leaves out much of its clear part: a gate
/// round an opening, a fan of ribs. Software GL pays for every pixel that a blended quad covers, clear or not.
inline constexpr int kSmallestTiled = 320;
/// The rows that a strip of a page takes, unless a picture needs more. GL is given a page a strip at a time, and a view
/// that draws one small picture of a strip holds all of it: with strips of 256 rows the hub held 11.2 MB of the stock
/// pictures' page where it now holds 7.7, and every place 2 to 12 MB more of its pages.
inline constexpr int kStripRows = 128;

/// A sprite on its way into an atlas. Lengths are pixels of its drawing.
struct Cutout {
  std::string name;  ///< Empty for the picture as a whole.
  Raster raster;
  float density = 1;
  glm::vec2 pivot{};
  std::optional<Box> frame;       ///< Its size to the game, if not that of what is drawn.
  std::array<float, 4> border{};  ///< Left, top, right, bottom.
  bool mayBeTiled = false;        ///< Whether a large one may be cut up.
  /// Sprites of one sheet and group are drawn together, such as the pictures of one skin: they are packed side by
  /// side, so that a scene that shows them needs little else of their page.
  int group = 0;
};

/// The sprites of one atlas file.
struct CutoutSheet {
  std::string path;  ///< Load path, without the extension.
  std::vector<Cutout> cutouts;
};

/// Packs all the sprites into shared pages ("<pageStem>-0.page", ...), and writes those and each sheet's atlas file.
/// Equal pixels are stored once. The sprites of one sheet and group lie together, in strips of the page.
void WriteAtlases(Bake& bake, const OutputWriter& write, const std::string& pageStem,
                  const std::vector<CutoutSheet>& sheets, glm::ivec2 pageSize = glm::ivec2(kPageSide));

}  // namespace tt
