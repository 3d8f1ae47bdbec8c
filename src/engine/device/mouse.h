#pragma once

#include <optional>

#include "engine/core/math.h"

/// The left button is a finger (see touches.h). Only the developers' tools use any other.
namespace tt::Mouse {

/// Where the pointer is, in screen pixels, for as long as the right button is held.
inline std::optional<Vec2> rightPress;

}  // namespace tt::Mouse
