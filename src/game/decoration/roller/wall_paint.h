#pragma once

// Painting a wall or a floor with a repeating fill, the fill running on across the pieces of a wall, slanted side
// walls and all, as one surface. The renderer's painted-surface program draws what is set here.

#include <span>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace tt {

/// A fill: a repeating pattern and the colour it is tinted with.
struct WallFill {
  TexturePtr texture;
  Color color{1, 1, 1, 1};
  /// How large the pattern is drawn: 2 draws it twice as large.
  float ratio = 1;
};

/// How a fill is laid out on one piece of a wall.
struct FillLayout {
  /// Where the pattern starts at the piece's left edge, in pattern widths.
  float offset = 0;
  /// How far the pattern drops at the piece's left and right edges, in the piece's heights.
  float shearLeft = 0, shearRight = 0;
  /// How many times the pattern goes across and up the piece.
  float xs = 1, ys = 1;
  /// A pattern shorter than a wall repeats up it; a taller one is drawn once.
  bool repeatY = true;
  /// Slanted pieces are shaded darker, as side walls are.
  float shade = 1;
};

/// A piece's size in pixels, as drawn at 100 a unit, and its slant in degrees (0 for a wall that faces her).
struct PieceShape {
  Vec2 pixels{0};
  float rotation = 0;
};

/// The fill laid out on the pieces in turn, each going on where the last left off; a slanted piece counts with its
/// unfolded width. `fillPixels` is the pattern's size, at 100 pixels a unit.
std::vector<FillLayout> LayOutFill(Vec2 fillPixels, std::span<const PieceShape> pieces);

/// A piece's picture painted with a fill laid out on it, at `scale` of the picture's size: what the piece shows once
/// the fill is in place, so that a painted wall costs no more to draw than a bare one. `shape` gives the alpha.
Pixels BakeFill(const Pixels& shape, const Pixels& pattern, const FillLayout& layout, Color color, float focusRatio,
                float scale);

/// One piece of a wall, and its slant in degrees: positive where the wall runs back towards the right.
struct WallItem {
  FIELDS(spr, rotation)
  Ref<SpriteRenderer> spr;
  float rotation = 0;
};

/// The preview's radius around the roller, and the radius at the end of a spread, in world units. The preview is
/// wider than 0.8 because our roller's drum alone is 1.7 wide: it would hide most of a smaller one.
inline constexpr float kPreviewRadius = 1.5f;
inline constexpr float kSpreadRadius = 20;
inline constexpr float kSpreadSeconds = 1;

/// A wall of one or more pieces, which a roller paints as one: the fill in place (`ApplyTex`), the one on its way
/// around the roller (`SetNewTex`, `SetEffect`, `ResetEffect`) and the spread of it from there over the whole wall in
/// a second (`ChangeTex`). A piece with no fill shows its own picture.
class Fake3DWallItem : public Component {
 public:
  COMPONENT(Fake3DWallItem, Component, walls, focusRatio)

  void ApplyTex(const WallFill& fill);
  /// Ends a spread still on its way, then shows the fill around the roller.
  void SetNewTex(const WallFill& fill);
  void SetEffect(Vec2 worldPoint);
  void ResetEffect();
  /// The fill spreads from the last point given to SetEffect, and is then in place. `onDone` runs then.
  void ChangeTex(const WallFill& fill, std::function<void()> onDone = {});
  /// Back to the pieces' own pictures.
  void ResetStart();
  bool IsSpreading() const { return spread.IsAlive(); }

  void LateUpdate() override;

  std::vector<WallItem> walls;
  /// How much narrower the far edge of the surface is than the near one: a floor's perspective.
  float focusRatio = 1;

 private:
  /// Writes the fill's layout as the main fill, or as the one on its way.
  void Write(const WallFill& fill, bool incoming);
  /// The layout of the fill on each piece, in turn.
  std::vector<FillLayout> LayOut(const WallFill& fill) const;
  void SetThreshold(float radius);
  /// Draws the fill into each piece's picture.
  void Bake(const WallFill& fill);
  /// The pieces' own pictures, kept for a reset.
  void KeepOwnPictures();
  /// What shows the fill on its way over piece `i`: a copy of the piece's picture cut down to the preview's reach,
  /// so that only there does drawing cost more.
  SpriteRenderer* Overlay(size_t i);
  void ShowOverlays(bool shown);
  /// Cuts each overlay down to the square around the preview's centre that its radius reaches.
  void ClipOverlays();

  Tween spread;
  Rect lastBounds;
  std::vector<SpritePtr> ownPictures;
  std::vector<Ref<SpriteRenderer>> overlays;
  Vec2 effectPos{0};
  float threshold = kPreviewRadius;
};
}  // namespace tt
