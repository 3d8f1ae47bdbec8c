#include "engine/render/perspective_camera.h"

#include "engine/device/screen.h"

#include "engine/scene/node.h"
#include "support/support.h"

namespace tt {
namespace {

/// With a right angle of view and a view twice as wide as high, a point 10 ahead is seen across 40 by 20.
PerspectiveCamera& MakeCamera(Vec3 position, Vec3 angles) {
  Node& node = Node::Create("camera");
  node.SetLocalPosition(position);
  node.SetLocalAngles(angles);
  PerspectiveCamera& camera = node.Add<PerspectiveCamera>();
  camera.fieldOfView = 90;
  camera.aspectOverride = 2;
  return camera;
}

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << what << ": " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(PerspectiveCamera, ProjectsPointsByTheirDepth) {
  const PerspectiveCamera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  const struct {
    Vec3 world, viewport;
  } cases[] = {
      {{0, 0, 10}, {0.5f, 0.5f, 10}},       // straight ahead
      {{20, 0, 10}, {1, 0.5f, 10}},         // on the right edge
      {{-5, 10, 10}, {0.375f, 1, 10}},      // on the top edge
      {{20, -10, 20}, {0.75f, 0.25f, 20}},  // twice as far and twice as far out as (10, -5, 10): seen at one spot
      {{2, 1, 1}, {1, 1, 1}},               // the top right corner, close by
  };
  for (const auto& [world, viewport] : cases) {
    ExpectNear(camera.WorldToViewport(world), viewport, "projected");
    ExpectNear(camera.ViewportToWorld(viewport), world, "unprojected");
  }
  // Behind the camera a point is mirrored through it: what lies to the right is seen on the left.
  ExpectNear(camera.ViewportToWorld({0.75f, 0.5f, -1}), {-1, 0, -1}, "behind");
}

TEST(PerspectiveCamera, ATurnedAndMovedCameraUnprojectsWhatItProjectsAndAgreesWithItsMatrices) {
  const PerspectiveCamera& camera = MakeCamera({51, 23.56f, 23}, {35, -20, 10});
  const Mat4 toClip = camera.Projection() * camera.WorldToCamera();
  for (const Vec3& world : {Vec3(51, 0, 40), Vec3(40, 2, 35), Vec3(60, -3, 60), Vec3(51.5f, 23, 25)}) {
    const Vec3 viewport = camera.WorldToViewport(world);
    EXPECT_GT(viewport.z, 0);
    ExpectNear(camera.ViewportToWorld(viewport), world, "round trip");
    const Vec4 clip = toClip * Vec4(world, 1);
    ExpectNear(Vec3(Vec2(clip) / clip.w, 0), Vec3(Vec2(viewport) * 2.f - 1.f, 0), "by the matrices");
    EXPECT_GE(clip.z / clip.w, -1);
  }
}

TEST(PerspectiveCamera, AScreenPointFindsTheGroundUnderItOrNothing) {
  // 10 up, looking down at 45 degrees: the middle of the view meets the ground 10 ahead.
  const PerspectiveCamera& down = MakeCamera({0, 10, 0}, {45, 0, 0});
  const Vec2 middle = Screen::Size() / 2.f;
  ExpectNear(down.ScreenToGround(middle).value(), {0, 0, 10}, "middle");
  ExpectNear(down.ScreenToGround(middle, 2).value(), {0, 2, 8}, "on a raised plane");
  const Ray ray = down.ScreenPointToRay(middle);
  EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
  // Whatever the screen point, the ground point projects back onto it.
  for (const Vec2& share : {Vec2(0.1f, 0.2f), Vec2(0.9f, 0.4f), Vec2(0.5f, 0.05f)}) {
    const Vec3 ground = down.ScreenToGround(share * Screen::Size()).value();
    EXPECT_NEAR(ground.y, 0, 1e-4f);
    ExpectNear(Vec3(Vec2(down.WorldToViewport(ground)), 0), Vec3(share, 0), "back onto the screen");
  }

  const PerspectiveCamera& level = MakeCamera({0, 10, 0}, {0, 0, 0});
  EXPECT_FALSE(level.ScreenToGround(middle));
  const PerspectiveCamera& up = MakeCamera({0, 10, 0}, {-30, 0, 0});
  EXPECT_FALSE(up.ScreenToGround(middle));
}

}  // namespace
}  // namespace tt
