/*
 * Moves a node along local x at a steady speed, reverses it past either bound, and swings its x
 * scale over to match the heading.
 */
#include "game/props/cruiser.h"

#include "engine/core/time.h"
#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(Cruiser);

void Cruiser::Update() {
  constexpr float kTurnsASecond = 1.5f;
  const float x = node().LocalPosition().x;
  // Testing just the bound ahead keeps an overshoot from reversing the speed again on the next
  // frame.
  if (speed > 0 ? x > east : x < west) speed = -speed;
  SetLocalPosX(node(), x + speed * Time::Delta());
  if (!turnsRound) return;

  // A full flip covers 2 * size, so at 1.5 turns a second it takes two thirds of a second.
  const float size = node().LocalScale().y, step = 2 * size * kTurnsASecond * Time::Delta();
  SetLocalScaleX(node(), Clamp(node().LocalScale().x + std::copysign(step, speed), -size, size));
}

}  // namespace tt
