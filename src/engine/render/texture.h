#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/pixels.h"

namespace tt {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels to draw from, or into. Nothing is decoded, and no GL is needed, until the texture is first drawn or read.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public Asset {
 public:
  static TexturePtr Create(Pixels pixels);
  /// A transparent texture for a camera or Blit to draw into.
  static TexturePtr CreateTarget(int width, int height);
  /// A baked page, whose size its atlas has told. Each page is opened once.
  static TexturePtr Page(const std::string& path, int width, int height);
  /// A baked picture as a texture of its own, untrimmed. Prefer a Sprite, which shares its page.
  static TexturePtr Load(const std::string& path);
  /// What untextured shapes are drawn with.
  static const Texture& White();
  /// A white disc whose outermost pixel fades out when it is drawn about that large.
  static const Texture& Disc(float pixelsAcross);
  /// White in the middle, fading to nothing at the rim.
  static const Texture& Glow();

  ~Texture() override;

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return Vec2(width, height); }

  bool IsPage() const { return source == Source::Page; }

  /// A copy of the pixels as they are now, whatever has been drawn into them.
  Pixels Read() const;
  /// The pixels of the rectangle of `size` whose top left corner is `corner`, as `Read` has them, transparent where it
  /// reaches past the texture. Of a page only the strips under it are decoded, a band at a time, so that reading one
  /// picture never holds the whole page.
  Pixels ReadArea(glm::ivec2 corner, glm::ivec2 size) const;
  /// Replaces the pixels under `patch`, whose top left corner goes to (x, y). Throws if it does not fit.
  void Write(int x, int y, const Pixels& patch);

  /// The mipmap that GL samples to draw it at `mipLevel`: a page's copy at half its size stands for the first.
  int SampledLevel(int mipLevel) const;

  /// Of a page drawn at `mipLevel`: whether GL holds that copy of it on the sheet of pages that batches share, and
  /// saying that a batch would have shared it.
  bool IsOnSheet(int mipLevel) const { return onSheet[CopyIndex(mipLevel)]; }
  void WantOnSheet(int mipLevel) const { ++sheetWants[CopyIndex(mipLevel)]; }

  /// Whether coordinates outside 0 to 1 wrap round instead of stopping at the edge.
  bool repeats = false;

 private:
  friend class Gpu;

  enum class Source { Memory, Page, Target };

  Texture(Source source, int width, int height) : source(source), width(width), height(height) {}
  /// Where each strip of a page starts. A page that cannot be read is one strip, drawn transparent.
  void ReadStripTops() const;
  /// Whether a page's strips all halve exactly, so that what is drawn from its mipmaps has a copy of its own.
  bool Halves() const;

  /// The copy that GL holds.
  struct Resident {
    unsigned name = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    bool hasMipmaps = false;
    int64_t lastDrawn = 0;
    int staleTop = 0, staleBottom = 0;  ///< The rows written since the upload.
    int height = 0;                     ///< The page's rows that GL holds: those of the strips that it holds.
    /// The page's rows that GL's texture has room for: those held, and below them room for strips that the view is
    /// about to reach, so that they go in without the copy being made again.
    int rows = 0;
    bool halved = false;  ///< Whether this copy is at half the page's size: its first mipmap.
    /// The frame in which it first waited to be made again ahead of the view for the memory made ready, or -1.
    int64_t waitingSince = -1;
    uint64_t serial = 0;  ///< Tells this copy of a page from every other that GL has held.
    /// Of a page: each strip's first row in GL's copy, or -1 where GL lacks it; and the frame that last drew on it.
    std::vector<int> stripRows;
    std::vector<int64_t> stripDrawn;
    /// The frame in which each strip was last found just beyond the view, in the direction that it moves, and how far
    /// beyond the view, in world units, the nearest of what it was found for then lay.
    std::vector<int64_t> stripWanted;
    std::vector<float> stripReach;
    /// Of a page, in its own texels: how wide GL's copy is, each strip's first column there, and the columns of each
    /// strip that have been drawn since GL first held it, from the first to one past the last.
    int width = 0;
    std::vector<int> stripLefts;
    std::vector<std::pair<int, int>> stripColumns;
    /// Of each strip, the columns that the frame that last drew it drew. Those that the look-ahead finds beyond them
    /// count in `stripColumns` but make the copy again only ahead of the view, or once a frame draws them.
    std::vector<std::pair<int, int>> stripColumnsDrawn;
    /// Of each strip that it holds, the page's columns that GL's copy holds: those that have been decoded or copied.
    std::vector<std::pair<int, int>> stripHeld;
  };

  Source source;
  int width;
  int height;
  Pixels pixels;  ///< Of a Memory texture.
  mutable Resident resident;
  /// Of a page: GL's copy, at half its size, of the strips that are drawn from mipmaps. It has mipmaps of its own, so
  /// that the copy at full size, of what is drawn large, needs none.
  mutable Resident shrunk;
  /// Whether it has been drawn small enough to need mipmaps. It outlasts the upload, so that a page that cannot be
  /// halved, sent again after it was let go, gets room for them at once.
  mutable bool drawnSmaller = false;
  /// Of a page: where each of its strips starts, then its height. Read from its file when it is first drawn.
  mutable std::vector<int> stripTops;
  mutable std::optional<bool> halves;
  /// For the copy at full size, then for that at half: how often the latest list would have drawn it in a batch with
  /// other pages, and whether it is on the sheet.
  mutable std::array<int, 2> sheetWants{};
  mutable std::array<bool, 2> onSheet{};
  size_t CopyIndex(int mipLevel) const { return mipLevel > 0 && Halves() ? 1 : 0; }
};

}  // namespace tt
