#include "game/places/hub/scenery.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "game/core/util/my_extension.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(HubSite);
DEFINE_TYPE(Parallax);
DEFINE_TYPE(Sunbeam);

std::optional<Vec3> HubSite::FlightTarget() const {
  constexpr float kAboveFoot = 2;
  const Vec3 foot = node().Position();
  return Vec3(foot.x, foot.y + kAboveFoot, SceneProperty::camPos().z);
}

void Parallax::LateUpdate() { SetLocalPosX(node(), SceneProperty::camPos().x * follow); }

void Sunbeam::Start() {
  mesh = node().Get<MeshRenderer>();
  restAngle = node().LocalAngles().z;
  if (mesh) MakeMesh();
}

/// Each shaft is three rows across, at its top, where it is brightest and at its bottom, of four points each: the
/// two outer ones clear, for its soft edges.
void Sunbeam::MakeMesh() {
  constexpr int kAcross = 4;
  const std::array<float, 3> rows{0, brightestAt, 1};
  const std::array<float, 3> opacities{0, brightest, 0};
  mesh->points.clear();
  mesh->colors.clear();
  mesh->triangles.clear();
  for (const Vec4& shaft : shafts) {
    const auto first = static_cast<uint16_t>(mesh->points.size());
    for (size_t row = 0; row < rows.size(); ++row) {
      const float left = Lerp(shaft.x, shaft.z, rows[row]), right = Lerp(shaft.y, shaft.w, rows[row]);
      const float y = -height * rows[row];
      for (const float x : {left - soft / 2, left + soft / 2, right - soft / 2, right + soft / 2})
        mesh->points.push_back({x, y});
      const Color clear{1, 1, 1, 0}, lit{1, 1, 1, opacities[row]};
      mesh->colors.insert(mesh->colors.end(), {clear, lit, lit, clear});
    }
    for (uint16_t row = 0; row + 1 < rows.size(); ++row) {
      for (uint16_t column = 0; column + 1 < kAcross; ++column) {
        const auto corner = static_cast<uint16_t>(first + row * kAcross + column);
        const uint16_t below = corner + kAcross;
        mesh->triangles.insert(mesh->triangles.end(),
                               {corner, uint16_t(corner + 1), uint16_t(below + 1), corner, uint16_t(below + 1), below});
      }
    }
  }
}

/// It starts at rest and at its brightest, swings one way and back, at its faintest as it passes its rest, then the
/// other way and back.
void Sunbeam::Update() {
  elapsed += Time::Delta();
  const double turn = 2 * std::numbers::pi * std::fmod(elapsed, static_cast<double>(length)) / length;
  Vec3 angles = node().LocalAngles();
  angles.z = restAngle + sway * static_cast<float>(std::sin(turn));
  node().SetLocalAngles(angles);
  if (mesh) mesh->color.a = 1 - twinkle * static_cast<float>(1 - std::cos(turn)) / 2;
}

}  // namespace tt
