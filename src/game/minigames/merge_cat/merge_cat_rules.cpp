#include "game/minigames/merge_cat/merge_cat_rules.h"

#include <algorithm>
#include <array>

namespace tt::MergeCat {

namespace {

/// The highest draw that gives each size, smallest first.
constexpr std::array<int, 6> kDrawCeilings{20, 50, 70, 80, 85, 86};
/// Half the floor box's height stands below the lowest screen, with room to spare.
constexpr float kFloorReach = 12;

}  // namespace

int MergeScore(int newSize) { return newSize >= 1 && newSize <= kLargestSize ? 1 << (newSize - 1) : 0; }

int SizeOfDraw(int r) {
  for (int size = 0; size < int(kDrawCeilings.size()); ++size) {
    if (r <= kDrawCeilings[size]) return size;
  }
  return int(kDrawCeilings.size()) - 1;
}

bool IsCombo(double now, double lastComboTime) { return now - lastComboTime < kComboSeconds; }

float ClampAim(float x, float centre, float halfWidth, float radius) {
  const float reach = std::max(halfWidth - radius, 0.0f);
  return std::clamp(x, centre - reach, centre + reach);
}

float WheelStep(Vec2 finger, Vec2 wheelCentre, float wheelRadius, float moveSpeed, float seconds) {
  const float away = std::min(glm::distance(finger, wheelCentre), wheelRadius);
  if (away < kWheelDeadZone || wheelRadius <= 0) return 0;
  const float side = finger.x < wheelCentre.x ? -1.0f : 1.0f;
  return side * (away * moveSpeed / wheelRadius) * seconds;
}

float CageFloorHeight(float halfScreenHeight) { return std::max(2 * (kFloorReach - halfScreenHeight), kFloorReach); }

}  // namespace tt::MergeCat
