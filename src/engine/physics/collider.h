#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace tt {

/// A shape in the x-y plane that follows its node and that points and rays can find while it is active.
class Collider : public Component {
 public:
  COMPONENT(Collider, Component, offset, isTrigger)

  /// The upright world rectangle around the shape, active or not.
  virtual Rect Bounds() const;
  /// A point on the outline counts. An edge has no inside.
  bool OverlapPoint(Vec2 worldPoint) const;
  bool Overlaps(const Collider& other) const;
  /// The point itself when it is inside, else the nearest point of the outline.
  Vec2 ClosestPoint(Vec2 worldPoint) const;
  /// How far along a ray (of unit direction) the shape begins: 0 from inside.
  std::optional<float> Intersect(Vec2 origin, Vec2 direction) const;
  /// The outline's corners in the world. Good until this collider is next asked anything.
  std::span<const Vec2> WorldPoints() const;

  /// A trigger is felt by the bodies that pass through it (`RigidBody::onContact`), and pushes none of them.
  void SetTrigger(bool trigger);

  void OnEnable() override;
  void OnDisable() override;

  Vec2 offset{0};
  bool isTrigger = false;

 protected:
  /// Appends the outline, relative to the offset.
  virtual void Outline(std::vector<Vec2>& points) const = 0;
  virtual bool IsClosed() const { return true; }

 private:
  mutable std::vector<Vec2> worldPoints;
  size_t activeIndex = 0;
};

class BoxCollider : public Collider {
 public:
  COMPONENT(BoxCollider, Collider, size)
  Rect Bounds() const override;

  Vec2 size{1};

 private:
  void Outline(std::vector<Vec2>& points) const override;
};

class CircleCollider : public Collider {
 public:
  COMPONENT(CircleCollider, Collider, radius)

  float radius = 0.5f;

 private:
  void Outline(std::vector<Vec2>& points) const override;
};

class PolygonCollider : public Collider {
 public:
  COMPONENT(PolygonCollider, Collider, points)

  std::vector<Vec2> points;

 private:
  void Outline(std::vector<Vec2>& outline) const override { outline.assign(points.begin(), points.end()); }
};

/// An open line, such as a floor.
class EdgeCollider : public Collider {
 public:
  COMPONENT(EdgeCollider, Collider, points)

  std::vector<Vec2> points;

 private:
  void Outline(std::vector<Vec2>& outline) const override { outline.assign(points.begin(), points.end()); }
  bool IsClosed() const override { return false; }
};

/// Every active collider, in no particular order.
std::span<Collider* const> ActiveColliders();

namespace detail {
/// Tells the body that holds the collider, if any, to build its shape again.
void RefreshBodyOf(const Collider& collider);
}  // namespace detail

}  // namespace tt
