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

/// One piece of a wall, and its slant in degrees: positive where the wall runs back towards the right.
struct WallItem {
  FIELDS(spr, rotation)
  Ref<SpriteRenderer> spr;
  float rotation = 0;
};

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
  void SetThreshold(float radius);

  Tween spread;
  Rect lastBounds;
};

/// The preview's radius around the roller, and the radius at the end of a spread, in world units.
inline constexpr float kPreviewRadius = 0.8f;
inline constexpr float kSpreadRadius = 20;
inline constexpr float kSpreadSeconds = 1;

}  // namespace tt
