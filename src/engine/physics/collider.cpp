/*
 * Keeps the list of enabled colliders and answers point, ray and overlap questions about a shape.
 * The answers rest on WorldPoints, which asks the subclass for its Outline, adds the offset and
 * applies the node's world matrix; only the box works out its bounds without it. Enabling,
 * disabling or switching the trigger also has the holding body rebuild its shape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/geometry.h"

namespace tt {

DEFINE_TYPE(Collider);
DEFINE_TYPE(BoxCollider);
DEFINE_TYPE(CircleCollider);
DEFINE_TYPE(PolygonCollider);
DEFINE_TYPE(EdgeCollider);

namespace {

// On the heap and never deleted, so the list still stands if a collider is disabled while the
// program's statics are being destroyed.
std::vector<Collider*>& activeColliders() {
  static auto& colliders = *new std::vector<Collider*>;
  return colliders;
}

}  // namespace

std::span<Collider* const> ActiveColliders() { return activeColliders(); }

void Collider::OnEnable() {
  activeIndex = activeColliders().size();
  activeColliders().push_back(this);
  detail::RefreshBodyOf(*this);
}

void Collider::OnDisable() {
  // Fills the gap with the last collider, so removal takes constant time but changes the order. If
  // this one is the last, it is written over itself and then popped.
  Collider* last = activeColliders().back();
  last->activeIndex = activeIndex;
  activeColliders()[activeIndex] = last;
  activeColliders().pop_back();
  detail::RefreshBodyOf(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(isTrigger, trigger) != trigger) detail::RefreshBodyOf(*this);
}

// Refills one buffer per collider: spans of two different colliders can be held together, but a
// second call on the same one overwrites the first span.
std::span<const Vec2> Collider::WorldPoints() const {
  worldPoints.clear();
  Outline(worldPoints);
  const Mat4& matrix = node().WorldMatrix();
  for (Vec2& point : worldPoints) point = matrix * Vec4(point + offset, 0, 1);
  return worldPoints;
}

Rect Collider::Bounds() const {
  const std::span<const Vec2> points = WorldPoints();
  const Vec2 first = points.empty() ? Vec2(node().Position()) : points.front();
  Rect bounds{first, first};
  for (const Vec2& point : points) bounds = bounds.Including(point);
  return bounds;
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
  constexpr float kSkin = 1e-4f;
  const Rect bounds = Bounds();
  // The skin takes in the borders that the crossing count leaves out. An open outline stops here,
  // having no inside.
  if (!IsClosed() || !Rect{bounds.min - kSkin, bounds.max + kSkin}.Contains(worldPoint)) return false;
  const std::span<const Vec2> points = WorldPoints();
  if (IsInsidePolygon(worldPoint, points)) return true;
  const std::optional<Vec2> nearest = NearestOnOutline(worldPoint, points, true);
  return nearest && glm::distance(*nearest, worldPoint) <= kSkin;
}

bool Collider::Overlaps(const Collider& other) const {
  if (!Bounds().Overlaps(other.Bounds())) return false;
  const std::span<const Vec2> mine = WorldPoints(), theirs = other.WorldPoints();
  if (mine.empty() || theirs.empty()) return false;
  bool crossed = false;
  // Each edge is cast as a ray with b - a for its direction, so a meeting at up to 1 lies on the
  // edge; 2 stands for no meeting.
  ForEachEdge(mine, IsClosed(), [&](Vec2 a, Vec2 b) {
    ForEachEdge(theirs, other.IsClosed(),
                [&](Vec2 c, Vec2 d) { crossed |= RayMeetsSegment(a, b - a, c, d).value_or(2) <= 1; });
  });
  // Copied out, since OverlapPoint refills the buffers behind the spans. With no crossing, one
  // shape may still hold the other whole, which one corner of each shows.
  const Vec2 myCorner = mine.front(), theirCorner = theirs.front();
  return crossed || OverlapPoint(theirCorner) || other.OverlapPoint(myCorner);
}

Vec2 Collider::ClosestPoint(Vec2 worldPoint) const {
  if (OverlapPoint(worldPoint)) return worldPoint;
  return NearestOnOutline(worldPoint, WorldPoints(), IsClosed()).value_or(node().Position());
}

std::optional<float> Collider::Intersect(Vec2 origin, Vec2 direction) const {
  if (OverlapPoint(origin)) return 0;
  if (direction == Vec2(0)) return std::nullopt;
  std::optional<float> nearest;
  ForEachEdge(WorldPoints(), IsClosed(), [&](Vec2 a, Vec2 b) {
    const std::optional<float> distance = RayMeetsSegment(origin, direction, a, b);
    if (distance && (!nearest || *distance < *nearest)) nearest = distance;
  });
  return nearest;
}

Rect BoxCollider::Bounds() const { return Rect::FromCenter(offset, size).Transformed(node().WorldMatrix()); }

void BoxCollider::Outline(std::vector<Vec2>& points) const {
  const Vec2 half = size / 2.f;
  points.assign({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider::Outline(std::vector<Vec2>& points) const {
  // Within half a percent of the circle, and it squashes and turns with its node like any other shape.
  constexpr int kCorners = 32;
  for (int i = 0; i < kCorners; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kCorners;
    points.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
  }
}

}  // namespace tt
