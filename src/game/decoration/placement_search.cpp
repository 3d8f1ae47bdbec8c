#include "game/decoration/placement_search.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "game/decoration/furn_room.h"

namespace tt {

namespace {

constexpr float kClearance = 0.1f;
// Moves tried over all combinations before the search gives up. With up to five obstacles every combination fits
// in it; with six or more it always runs out and the piece floats.
constexpr int kMoveBudget = 10001;
constexpr float kSameBox = 1e-10f;

float SquaredDistance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}

/// 4^k, as a float power turned into an int: it stops growing at k = 16 and goes negative, trying nothing, at 64.
int CombinationCount(int obstacles) {
  if (obstacles >= 64) return INT_MIN;
  if (obstacles >= 16) return INT_MAX;
  return 1 << (2 * obstacles);
}

}  // namespace

MovePolicy::MovePolicy(const FurnBox& obstacle, const FurnBox& footprint)
    : Left(obstacle.MinX() - footprint.MaxX()),
      Right(obstacle.MaxX() - footprint.MinX()),
      Up(obstacle.MaxY() - footprint.MinY()),
      Down(obstacle.MinY() - footprint.MaxY()) {}

Vec2 MovePolicy::GetValue(int direction) const {
  switch (direction) {
    case 0:
      return {Left - kClearance, 0};
    case 1:
      return {Right + kClearance, 0};
    case 2:
      return {0, Up + kClearance};
    case 3:
      return {0, Down - kClearance};
    default:
      return {0, 0};
  }
}

Room& Room::Instance() {
  static Room room;
  return room;
}

std::vector<Vec2> Room::try2Place(const FurnBox& footprint, FurnitureSiteType site) {
  furnitureSiteType = site;
  if (site == FurnitureSiteType::FrontWall) return {Vec2(0)};
  FurnBox flat = footprint;
  flat.center.z = 0;
  const std::vector<FurnBox> hits = HitAllFurnitureColl(flat);
  if (hits.empty()) return {Vec2(0)};
  return findAWay(hits, footprint, Vec2(0));
}

std::vector<FurnBox> Room::HitAllFurnitureColl(const FurnBox& footprint) const {
  std::vector<FurnBox> all = obstacles ? obstacles(furnitureSiteType) : FurnRoomBase::Obstacles(furnitureSiteType);
  std::erase_if(all, [&](const FurnBox& box) { return !box.Overlaps(footprint); });
  return all;
}

std::vector<Vec2> Room::findAWay(const std::vector<FurnBox>& obstacles, const FurnBox& footprint, Vec2 moved) {
  std::vector<MovePolicy> policies;
  for (const FurnBox& obstacle : obstacles) policies.emplace_back(obstacle, footprint);
  const int k = static_cast<int>(policies.size());
  if (k == 0) return {Vec2(0)};

  std::vector<Vec2> found;
  int accepted = 0;
  const int count = CombinationCount(k);
  for (int i = 0; i < count; ++i) {
    const std::vector<int> directions = parse4(i, k);
    Vec2 g(0);
    bool whole = true;
    for (int j = 0; j < k && whole; ++j) {
      const Vec2 v = policies[j].GetValue(directions[j]);
      if (g.x * v.x < 0 || g.y * v.y < 0) {
        whole = false;
        break;
      }
      if (v.x > 0) g.x = std::max(g.x, v.x);
      if (v.x < 0) g.x = std::min(g.x, v.x);
      if (v.y > 0) g.y = std::max(g.y, v.y);
      if (v.y < 0) g.y = std::min(g.y, v.y);
      if (accepted++ >= kMoveBudget) return {};
    }
    if (whole && canPlace(footprint, moved + g)) found.push_back(g);
  }
  if (found.empty()) {
    // Not an error to this game: a piece that fits nowhere floats, and the child moves it on.
    Log::Info("no free spot for a piece of furniture");
    return {};
  }
  std::ranges::stable_sort(found, {}, [](Vec2 offset) { return glm::dot(offset, offset); });
  return found;
}

bool Room::canPlace(const FurnBox& footprint, Vec2 offset) const {
  FurnBox moved = footprint.Moved(offset);
  moved.center.z = 0;
  const std::vector<FurnBox> hits = HitAllFurnitureColl(moved);
  if (hits.empty()) return true;
  // The only thing in the way is the very box that was asked for.
  return hits.size() == 1 && SquaredDistance(hits[0].center, footprint.center) <= kSameBox &&
         SquaredDistance(hits[0].half, footprint.half) <= kSameBox;
}

std::vector<int> Room::parse4(int n, int digits) {
  std::vector<int> result;
  do {
    result.insert(result.begin(), n % 4);
    n /= 4;
  } while (n > 0);
  while (static_cast<int>(result.size()) < digits) result.insert(result.begin(), 0);
  return result;
}

}  // namespace tt
