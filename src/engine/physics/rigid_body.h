#pragma once

#include <cstdint>

#include "engine/physics/collider.h"

class b2Body;

namespace tt {

/// A dynamic body falls and is pushed about; a static one stays where its node puts it and stops the others.
ENUM(BodyType, Dynamic, Static);

/// Two colliders that have begun to touch, one of them this body's own.
struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  /// One of the two is a trigger: it was felt, but nothing was pushed.
  bool touchesTrigger = false;
};

/// Puts its node into the world's simulation. The colliders on its node and below it (down to any other body) are its
/// shape; a collider that no body holds is only ever asked questions (`Physics::RaycastAll` and the rest).
///
/// The world steps in fixed steps of game time, after `FixedUpdate`, and then moves each dynamic body's node to where
/// its body went. A node that anything else moves (a tween, a parent that slides) takes its body along, which keeps its
/// speed. The body goes with its node: it leaves the world while the node is inactive, and for good when it is
/// destroyed, as when its place is left.
class RigidBody : public Component {
 public:
  COMPONENT(RigidBody, Component, type, layer, excludeLayers, gravityScale, friction, bounciness, density)

  /// Only the first `contact` of two colliders is told, until they have parted again. Sent after the step, for the
  /// bodies of both, so a handler may change anything, this body included.
  Event<const Contact&> onContact;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// At rest long enough that the world has stopped moving it, until something touches it.
  bool IsAsleep() const;
  /// Builds its shape again from its colliders, at the next step: after one has changed its size, say. Enabling,
  /// disabling or changing the trigger switch of a collider does this by itself.
  void RefreshShape();

  void OnEnable() override;
  void OnDisable() override;

  BodyType type = BodyType::Dynamic;
  /// Its physics layer, 0 to 15; unrelated to the node's layer, which cameras and rays choose by.
  int layer = 0;
  /// A bit for each physics layer that it passes through. Two bodies meet only if neither excludes the other.
  uint32_t excludeLayers = 0;
  float gravityScale = 1;
  float friction = 0.4f;
  /// 0 stops dead, 1 bounces back as high as it fell.
  float bounciness = 0;
  /// Mass a square unit.
  float density = 1;

 private:
  friend class PhysicsWorld;

  b2Body* body = nullptr;
  /// Where the node was left by the latest step, so that a move by anything else is noticed.
  uint32_t placementSeen = 0;
  bool shapeDirty = true;
  size_t activeIndex = 0;
};

namespace Physics {

/// Units a second squared, (0, -9.81) unless changed.
Vec2 Gravity();
void SetGravity(Vec2 gravity);
/// The steps taken so far, and the bodies in the world now, for tests.
int64_t StepsTaken();
int BodyCount();

}  // namespace Physics
}  // namespace tt
