#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/collider.h"

namespace tt {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point{0};
  float distance = 0;

  Node& node() const { return collider->node(); }
};

/// Questions to all the active colliders. "Front-most" is the smaller z, then the later in the tree.
namespace Physics {

inline constexpr uint32_t kAllLayers = ~0u;
inline constexpr float kEndless = std::numeric_limits<float>::infinity();
inline const Vec2 kDown{0, -1};

/// Every collider that the ray meets, once each, nearest first and front-most first among equals. One that contains
/// the origin is hit there, at distance 0; without a direction only those are.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance = kEndless, uint32_t layers = kAllLayers);
/// Front-most first.
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, uint32_t layers = kAllLayers);
std::vector<Ref<Collider>> OverlapAll(const Collider& shape, uint32_t layers = kAllLayers);

}  // namespace Physics
}  // namespace tt
