#pragma once

// The arithmetic of the spa's tools, kept apart from the scene so that its edges can be tried alone.

#include "engine/core/math.h"

namespace tt::spa_rules {

/// How far the skin of the paw follows a rubbing hand from its rest, in units.
inline constexpr float kSkinGive = 2;
/// Pulled more than this many degrees off the way a flake comes off, it slips out of the tweezers...
inline constexpr float kWrongWayDegrees = 70;
/// ...once the tips are more than this far from where they gripped; nearer, any pull only stretches it.
inline constexpr float kSlipDistance = 1;
/// Pulled this far the right way, the flake tears off.
inline constexpr float kTearDistance = 2;

/// The angle between two directions in degrees, 0 to 180; 0 when either has no length.
float AngleBetween(Vec2 a, Vec2 b);

enum class Pull { Stretch, Slip, TearOff };

/// What a flake gripped at one point does when the tips have moved `fromGrip` away, given the way it comes off.
Pull JudgePull(Vec2 fromGrip, Vec2 comesOffToward);

/// Where a bone of the paw stands when a hand rubs at `hit`, both in the bone's parent space: it follows the hand
/// up to `kSkinGive` from its rest, and stays at rest when the hand is right on it.
Vec2 SkinGive(Vec2 rest, Vec2 hit);

}  // namespace tt::spa_rules
