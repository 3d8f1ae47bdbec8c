/*
 * Holds the fixed table of floor and wall patterns, and turns a pattern's type and a picked colour
 * into the fill that a surface is painted with, loading the texture when it is first needed.
 */
#include "game/decoration/roller/roller_patterns.h"

#include <map>
#include <memory>

namespace tt {

const std::vector<RollerPattern>& RollerPatterns() {
  using enum FurnitureType;
  // The fields go by position, so the plain rows spell out the ratio of 1 to reach `plain`.
  static const std::vector<RollerPattern> patterns{
      {floorTile_01, RollerType::floorTile, "floor_sand"},
      {floorTile_02, RollerType::floorTile, "floor_coral"},
      {floorTile_03, RollerType::floorTile, "floor_shell"},
      {floorTile_04, RollerType::floorTile, "floor_wave"},
      {floorTile_05, RollerType::floorTile, "floor_stripes"},
      {floorTile_06, RollerType::floorTile, "floor_stars"},
      {floorTile_07, RollerType::floorTile, "floor_scales"},
      {floorTile_08, RollerType::floorTile, "floor_tiles"},
      {floorTile_09, RollerType::floorTile, "floor_planks"},
      {floorTile_10, RollerType::floorTile, "floor_bubbles"},
      {floorTile_color, RollerType::floorTile, "plain", 1, true},
      {wallpaper_01, RollerType::wallpaper, "wall_sand"},
      {wallpaper_02, RollerType::wallpaper, "wall_coral"},
      {wallpaper_03, RollerType::wallpaper, "wall_shell"},
      {wallpaper_04, RollerType::wallpaper, "wall_wave"},
      {wallpaper_05, RollerType::wallpaper, "wall_stripes"},
      {wallpaper_06, RollerType::wallpaper, "wall_stars"},
      {wallpaper_07, RollerType::wallpaper, "wall_scales"},
      {wallpaper_08, RollerType::wallpaper, "wall_tiles"},
      {wallpaper_09, RollerType::wallpaper, "wall_planks"},
      {wallpaper_10, RollerType::wallpaper, "wall_bubbles"},
      {wallpaper_color, RollerType::wallpaper, "plain", 1, true},
  };
  return patterns;
}

const RollerPattern* FindRollerPattern(FurnitureType type) {
  for (const RollerPattern& pattern : RollerPatterns()) {
    if (pattern.type == type) return &pattern;
  }
  return nullptr;
}

WallFill FillOf(FurnitureType type, Color color) {
  const RollerPattern* pattern = FindRollerPattern(type);
  // `none` has no row in the table and ends here with a null texture: `ApplyTex` takes that as a
  // reset, while `SetNewTex` shows nothing for it.
  if (!pattern) return {nullptr, color};
  // Loaded while some wall shows it, and let go with the last.
  static std::map<std::string, std::weak_ptr<Texture>> loaded;
  // A sprite asked for the first time gets an empty entry here, which locks to null just as an
  // expired one does. Both plain rows name the same sprite, so they share one texture.
  TexturePtr texture = loaded[pattern->sprite].lock();
  if (!texture) {
    texture = Texture::Load("general/rollers/patterns/" + pattern->sprite);
    if (texture) texture->repeats = true;
    // After a failed load this stores an empty pointer, so the next call tries again.
    loaded[pattern->sprite] = texture;
  }
  return {texture, color, pattern->ratio};
}

}  // namespace tt
