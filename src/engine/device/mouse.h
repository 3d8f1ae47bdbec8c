#pragma once

#include <optional>

#include "engine/core/math.h"

/// The left button is a finger (see touches.h). Only the developers' tools use any other.
namespace tt::Mouse {

/// Where the pointer is, in screen pixels, for as long as the right button is held.
inline std::optional<Vec2> rightPress;

/// Notches of the wheel turned since it was last read, positive away from her. Whoever reads it sets it back to 0.
inline float wheel = 0;

}  // namespace tt::Mouse
