#pragma once

#include <string>
#include <vector>

#include "game/core/enums/furniture_enums.h"
#include "game/decoration/roller/wall_paint.h"

namespace tt {

/// What a roller paints: a floor or a wall.
ENUM(RollerType, floorTile, wallpaper);

/// One of the patterns that the rollers offer, drawn for the game.
struct RollerPattern {
  FurnitureType type;
  RollerType surface;
  /// The picture, a group of the patterns' drawing.
  std::string sprite;
  /// How large it is drawn on the wall or floor.
  float ratio = 1;
  /// The plain pattern, which is all the colour picked for it.
  bool plain = false;
};

/// Floors, then walls, each list in the order the board shows it, the plain pattern last.
const std::vector<RollerPattern>& RollerPatterns();
/// Null for `none` and for what is no pattern.
const RollerPattern* FindRollerPattern(FurnitureType type);
/// The pattern's picture, tinted with `color`. No texture for `none`: the surface's own look.
WallFill FillOf(FurnitureType type, Color color);

}  // namespace tt
