/*
 * Converts points between the world, the viewport and the screen. Both directions use the same
 * unit axes and `HalfViewAtOne`, so a change to one must be matched in the other. Everything is
 * worked out afresh from the node, the fields and the screen at each call, and the clip distances
 * affect only `Projection`.
 */
#include "engine/render/perspective_camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/screen.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(PerspectiveCamera);

namespace {

// Normalizing removes the node's scale; an axis scaled to nothing has no direction, so the
// fallback stands in.
Vec3 AxisOf(const Node& node, int axis, Vec3 fallback) {
  const Vec3 along = Vec3(node.WorldMatrix()[axis]);
  return glm::length(along) > 0 ? glm::normalize(along) : fallback;
}

}  // namespace

float PerspectiveCamera::Aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  const Vec2 size = Screen::Size();
  return size.y > 0 ? size.x / size.y : 1;
}

Vec3 PerspectiveCamera::Forward() const { return AxisOf(node(), 2, {0, 0, 1}); }
Vec3 PerspectiveCamera::Up() const { return AxisOf(node(), 1, {0, 1, 0}); }
Vec3 PerspectiveCamera::Right() const { return AxisOf(node(), 0, {1, 0, 0}); }

Vec2 PerspectiveCamera::HalfViewAtOne() const {
  // At 60 degrees the half height is about 0.577, and an aspect of 2 makes the half width about
  // 1.155.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Mat4 PerspectiveCamera::WorldToCamera() const {
  Mat4 toWorld(1);
  toWorld[0] = Vec4(Right(), 0);
  toWorld[1] = Vec4(Up(), 0);
  toWorld[2] = Vec4(Forward(), 0);
  toWorld[3] = Vec4(node().Position(), 1);
  return glm::inverse(toWorld);
}

Mat4 PerspectiveCamera::Projection() const {
  // The camera looks along its own +z, as the world's flat cameras do, so the projection is the left-handed one.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 PerspectiveCamera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = Vec3(WorldToCamera() * Vec4(point, 1));
  const Vec2 half = HalfViewAtOne();
  // A point level with the camera has no place in the view, and the division below would be by
  // zero.
  if (seen.z == 0) return {0.5f, 0.5f, 0};
  // At 60 degrees and a depth of 10, a point 2.885 up has a share of 0.5, which becomes 0.75 in
  // the viewport.
  const Vec2 share = Vec2(seen) / (half * seen.z);
  return {(share + 1.f) / 2.f, seen.z};
}

Vec3 PerspectiveCamera::WorldToScreen(Vec3 point) const {
  const Vec3 viewport = WorldToViewport(point);
  return {Vec2(viewport) * Screen::Size(), viewport.z};
}

Vec3 PerspectiveCamera::ViewportToWorld(Vec3 point) const {
  const Vec2 share = Vec2(point) * 2.f - 1.f;
  const Vec2 across = share * HalfViewAtOne() * point.z;
  return node().Position() + Right() * across.x + Up() * across.y + Forward() * point.z;
}

Vec3 PerspectiveCamera::ScreenToWorld(Vec3 point) const {
  const Vec2 size = Screen::Size();
  return ViewportToWorld({Vec2(point) / size, point.z});
}

Ray PerspectiveCamera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = node().Position();
  // Any positive depth would give the same direction; 1 is the simplest.
  return {origin, glm::normalize(ScreenToWorld({point, 1}) - origin)};
}

std::optional<Vec3> PerspectiveCamera::ScreenToGround(Vec2 point, float height) const {
  const Ray ray = ScreenPointToRay(point);
  if (ray.direction.y == 0) return std::nullopt;
  const float distance = (height - ray.origin.y) / ray.direction.y;
  // A camera exactly on the plane also gets nothing. From 10 above it, a direction with y at -0.5
  // meets it at a distance of 20.
  if (distance <= 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace tt
