#pragma once

// The sums of the cat-ball game, apart from its objects: what a merge scores, which ball comes next, how far the
// ball in hand may be aimed and how fast the wheel slides it.

#include "engine/core/math.h"

namespace tt::MergeCat {

/// Ten sizes, 0 the kitten ball and 9 the whale ball, which wins.
inline constexpr int kSizeCount = 10;
inline constexpr int kLargestSize = kSizeCount - 1;
/// New balls are drawn from 1 to this, and never come larger than size 5.
inline constexpr int kDrawRange = 86;
/// Two merges closer than this, in seconds of game time, make a combo.
inline constexpr double kComboSeconds = 2;
inline constexpr int kComboBonus = 10;
/// A ball in the fail band at this speed or slower, in units a second, has settled there.
inline constexpr float kSettledSpeed = 0.05f;
/// Nearer than this to the wheel's middle, in units, the wheel does not move the ball.
inline constexpr float kWheelDeadZone = 0.5f;

/// The points of a merge that makes `newSize`: 1, 2, 4 ... 256 for sizes 1 to 9, and none for any other.
int MergeScore(int newSize);
/// The size of a new ball for a draw `r` of 1 to 86, in chances of 20, 30, 20, 10, 5 and 1 in 86.
int SizeOfDraw(int r);
bool IsCombo(double now, double lastComboTime);
/// The x at which a ball of `radius` stays wholly within the aiming strip of `halfWidth` about `centre`.
float ClampAim(float x, float centre, float halfWidth, float radius);
/// How far the wheel moves the ball in `seconds`, held at `finger`: towards the finger's side, faster the further out
/// it is held, up to `moveSpeed` units a second at the rim.
float WheelStep(Vec2 finger, Vec2 wheelCentre, float wheelRadius, float moveSpeed, float seconds);
/// The cage floor is a box this tall, so that a tall screen never shows beneath it.
float CageFloorHeight(float halfScreenHeight);

}  // namespace tt::MergeCat
