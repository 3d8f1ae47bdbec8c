/*
 * Keeps a node's placement and the end values that a save stores in step, and reads or writes its
 * sorting order.
 */
#include "game/core/entity/transform.h"

#include "engine/render/renderer.h"

namespace tt {

DEFINE_TYPE(ITransform);

namespace {

Ref<Sortable> SortableOf(const Node& node) {
  if (const Ref<SortingGroup> group = node.Get<SortingGroup>()) return group;
  return node.Get<Renderer>();
}

}  // namespace

// The node moves first, since the end value is local and has to be read back: under a plain parent
// at x = 10, a world x of 12 is stored as 2.
void ITransform::SetPos(const Vec3& worldPosition) {
  node().SetPosition(worldPosition);
  endlocalPos = localPos();
}

void ITransform::SetLocalPos(const Vec3& position) {
  endlocalPos = position;
  node().SetLocalPosition(position);
}

void ITransform::SetLocalAngle(const Vec3& angles) {
  endlocalAngle = angles;
  node().SetLocalAngles(angles);
}

void ITransform::SetLocalScale(const Vec3& scale) {
  endlocalScale = scale;
  node().SetLocalScale(scale);
}

// Called halfway through a tween from 0 to 5, this makes the current 2.5 the saved value.
void ITransform::RestHere() {
  endlocalPos = localPos();
  endlocalAngle = localAngle();
  endlocalScale = localScale();
}

std::optional<int> ITransform::SavedOrder() const {
  const Ref<Sortable> sortable = SortableOf(node());
  return sortable ? std::optional(sortable->sortingOrder) : std::nullopt;
}

// Does nothing on a node with neither a group nor a renderer.
void ITransform::SetSavedOrder(int order) {
  if (const Ref<Sortable> sortable = SortableOf(node())) sortable->sortingOrder = order;
}

}  // namespace tt
