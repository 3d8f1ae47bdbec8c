#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tt {

/// A line from a point, in one direction.
struct Ray {
  Vec3 origin{0};
  /// Of length 1.
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Sees in perspective, for a scene laid out in three dimensions. It looks along its node's z axis, with its y axis
/// up, as the flat cameras do, and takes no notice of the node's scale. It draws nothing itself: it says where a point
/// of the world falls on the screen, and which points lie under a point of the screen.
///
/// A viewport point is a share of the screen from its bottom left, with the depth, in world units along the line of
/// sight, as its z: positive in front of the camera, negative behind it.
class PerspectiveCamera : public Component {
 public:
  COMPONENT(PerspectiveCamera, Component, fieldOfView, nearClip, farClip)

  /// The screen's, or the one that tests set.
  float Aspect() const;
  Vec3 Forward() const;
  Vec3 Up() const;
  Vec3 Right() const;

  /// From the world to the camera's own space: x right, y up, z ahead.
  Mat4 WorldToCamera() const;
  /// From the camera's space to clip space; depth runs from -1 at the near plane to 1 at the far one.
  Mat4 Projection() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  /// The point at that depth under the viewport point. At a negative depth it lies behind the camera, and is
  /// mirrored through it.
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// From the camera through the screen point.
  Ray ScreenPointToRay(Vec2 point) const;
  /// Where that ray meets the level plane at `height`; nothing when it runs level or away from it.
  std::optional<Vec3> ScreenToGround(Vec2 point, float height = 0) const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Width over height, in place of the screen's, when above 0.
  float aspectOverride = 0;

 private:
  /// Half the view's width and height at a depth of 1.
  Vec2 HalfViewAtOne() const;
};

}  // namespace tt
