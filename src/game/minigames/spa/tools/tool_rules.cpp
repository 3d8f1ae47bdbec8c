/*
 * Stateless arithmetic on 2D vectors: it judges a pull by its angle and length, and limits how far
 * a bone follows a hand.
 */
#include "game/minigames/spa/tools/tool_rules.h"

#include <algorithm>
#include <cmath>

namespace tt::spa_rules {

namespace {

/// A hand this close to the bone's rest pulls it no way at all.
constexpr float kAtRest = 0.00001f;

}  // namespace

float AngleBetween(Vec2 a, Vec2 b) {
  const float la = glm::length(a), lb = glm::length(b);
  if (la <= 0 || lb <= 0) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f);
  return glm::degrees(std::acos(cosine));
}

Pull JudgePull(Vec2 fromGrip, Vec2 comesOffToward) {
  const float distance = glm::length(fromGrip);
  if (AngleBetween(fromGrip, comesOffToward) > kWrongWayDegrees && distance > kSlipDistance) return Pull::Slip;
  if (distance < kTearDistance) return Pull::Stretch;
  return Pull::TearOff;
}

Vec2 SkinGive(Vec2 rest, Vec2 hit) {
  const Vec2 d = hit - rest;
  const float length = glm::length(d);
  if (length <= kAtRest) return rest;
  // A hand 5 units away moves the bone 2; one 1.5 away moves it 1.5.
  return rest + d / length * std::min(length, kSkinGive);
}

}  // namespace tt::spa_rules
