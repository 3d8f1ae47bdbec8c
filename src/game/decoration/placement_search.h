#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "game/core/enums/furniture_enums.h"

namespace tt {

/// An upright box in world units: the footprint of a piece of furniture. Only x and y take part in overlaps.
struct FurnBox {
  Vec3 center{0};
  Vec3 half{0};

  float MinX() const { return center.x - half.x; }
  float MaxX() const { return center.x + half.x; }
  float MinY() const { return center.y - half.y; }
  float MaxY() const { return center.y + half.y; }
  /// Closed intervals: boxes that only touch overlap.
  bool Overlaps(const FurnBox& other) const {
    return MinX() <= other.MaxX() && MaxX() >= other.MinX() && MinY() <= other.MaxY() && MaxY() >= other.MinY();
  }
  FurnBox Moved(Vec2 offset) const { return {{center.x + offset.x, center.y + offset.y, center.z}, half}; }
};

/// The four moves that would take a footprint clear of one obstacle.
struct MovePolicy {
  float Left = 0, Right = 0, Up = 0, Down = 0;

  MovePolicy(const FurnBox& obstacle, const FurnBox& footprint);
  /// 0 left, 1 right, 2 up, 3 down, with a small clearance so that the two do not touch; anything else no move.
  Vec2 GetValue(int direction) const;
};

/// Finds where a piece put down on others could go instead: every offset that moves its footprint clear of them,
/// nearest first. It moves nothing itself.
class Room {
 public:
  /// The footprints that block pieces of a site, in the furnished room on show unless set.
  using ObstacleSource = std::function<std::vector<FurnBox>(FurnitureSiteType)>;

  static Room& Instance();

  /// Offsets that free the footprint, nearest first; empty when there is none. A wall piece is never moved.
  std::vector<Vec2> try2Place(const FurnBox& footprint, FurnitureSiteType site);
  /// The obstacles of the current site that overlap the footprint: placed pieces first, then the fixed ones.
  std::vector<FurnBox> HitAllFurnitureColl(const FurnBox& footprint) const;
  std::vector<Vec2> findAWay(const std::vector<FurnBox>& obstacles, const FurnBox& footprint, Vec2 moved);
  bool canPlace(const FurnBox& footprint, Vec2 offset) const;
  /// The base-4 digits of n, most significant first, padded with zeros to at least `digits`.
  static std::vector<int> parse4(int n, int digits);

  FurnitureSiteType furnitureSiteType = FurnitureSiteType::OnGround;
  ObstacleSource obstacles;
};

}  // namespace tt
