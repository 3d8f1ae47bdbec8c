/*
 * Puts point, ray and shape questions to the active colliders on the chosen layers and sorts the
 * answers. Each question walks the whole list, then orders what it found by depth and tree place,
 * rays by distance first.
 */
#include "engine/physics/physics.h"

namespace tt::Physics {
namespace {

// Bit n of the mask stands for layer n: mask 8 lets through layer 3 alone.
bool IsOnLayers(const Collider& collider, uint32_t layers) { return (layers >> collider.node().Layer() & 1) != 0; }

/// Compares as the tree is walked: the sibling indices from the root down.
std::vector<int> TreePosition(Ref<Node> node) {
  std::vector<int> indices;
  for (; node; node = node->Parent()) indices.insert(indices.begin(), node->SiblingIndex());
  return indices;
}

bool IsInFront(const Ref<Collider>& a, const Ref<Collider>& b) {
  const float za = a->node().Position().z, zb = b->node().Position().z;
  // A parent's indices are the beginning of its child's, so at equal z the child compares greater
  // and counts as in front.
  return za != zb ? za < zb : TreePosition(a->node()) > TreePosition(b->node());
}

template <class Predicate>
std::vector<Ref<Collider>> FrontFirst(uint32_t layers, Predicate matches) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : ActiveColliders()) {
    if (IsOnLayers(*collider, layers) && matches(*collider)) found.emplace_back(collider);
  }
  // The active list can change order whenever a collider leaves, so the order of the answer has to
  // come from this sort.
  std::stable_sort(found.begin(), found.end(), IsInFront);
  return found;
}

}  // namespace

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, uint32_t layers) {
  // At unit length, the multiple that Intersect returns is a distance in world units, fit to
  // compare with maxDistance.
  direction = Normalized(direction);
  std::vector<RayHit> hits;
  for (Collider* collider : ActiveColliders()) {
    if (!IsOnLayers(*collider, layers)) continue;
    const std::optional<float> distance = collider->Intersect(origin, direction);
    if (distance && *distance <= maxDistance) hits.push_back({collider, origin + direction * *distance, *distance});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
    return a.distance != b.distance ? a.distance < b.distance : IsInFront(a.collider, b.collider);
  });
  return hits;
}

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, uint32_t layers) {
  return FrontFirst(layers, [&](const Collider& collider) { return collider.OverlapPoint(point); });
}

std::vector<Ref<Collider>> OverlapAll(const Collider& shape, uint32_t layers) {
  return FrontFirst(layers, [&](const Collider& collider) { return &collider != &shape && collider.Overlaps(shape); });
}

}  // namespace tt::Physics
