#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace tt {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture with a size and a pivot. Get one with `Assets::Load<Sprite>("a/b/chest/lid.png")`, or from a SpritePtr
/// field. Its own space is in world units, y up, with the pivot at the origin.
class Sprite : public Asset {
 public:
  /// A part of the picture that lies in one piece on a texture. Most sprites have one; a backdrop has many.
  struct Tile {
    TexturePtr texture;
    Rect area;  ///< In the sprite's space.
    Rect uv;    ///< `min` goes with the area's top left corner and `max` with its bottom right.
    bool opaque = false;
    /// Where every texel of the tile, and round it, is one opaque colour, that colour, and the tile is drawn as it
    /// with no picture wherever it is drawn plainly; clear otherwise.
    Rgba flat;
  };

  /// The edges that keep their size when the sprite is drawn in nine slices, in world units.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  };

  /// Takes "a/b#group", "a/b/group" or, for the picture's own sprite, "a/b"; an ending ".png" is ignored.
  static SpritePtr Load(const std::string& path);
  /// A whole texture. The pivot runs from (0, 0) at the bottom left to (1, 1).
  static SpritePtr Create(TexturePtr texture, Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = kPixelsPerUnit);

  Vec2 Size() const { return frame.Size(); }
  /// From (0, 0) at the frame's bottom left to (1, 1).
  Vec2 Pivot() const { return -frame.min / Size(); }
  /// The pixels of the whole frame, for saving or for picking by colour. Decodes the sprite's pages.
  Pixels Read() const;
  /// Whether the picture shows anything at that point of its own space, to within a few pixels. The first call reads
  /// the pixels once and keeps a coarse mask of them.
  bool ShowsAt(Vec2 point) const;

  std::string name;  ///< The last word of its path: "lid".
  Rect frame;        ///< The whole picture, with any transparent margin that the tiles leave out.
  /// A box of it drawn wholly opaque, a few pixels in from where it is not, or none: what it hides.
  Rect cover;
  Border border;
  float pixelsPerUnit = kPixelsPerUnit;
  std::vector<Tile> tiles;

 private:
  mutable std::vector<bool> shownCells;  ///< Row by row from the top, `cellsAcross` a row; empty until first asked.
  mutable int cellsAcross = 0;
};

/// The sprites of one baked drawing, by the names of its groups. It stays loaded; it holds no pixels.
class SpriteAtlas : public Asset {
 public:
  /// The path may end in ".atlas".
  static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

  /// Null when there is none of that name. The drawing's own picture has the empty name.
  SpritePtr Find(std::string_view name) const;
  /// In the order they were drawn.
  std::span<const SpritePtr> Sprites() const { return sprites; }

 private:
  std::vector<SpritePtr> sprites;
  std::map<std::string, SpritePtr, std::less<>> byName;
};

}  // namespace tt
