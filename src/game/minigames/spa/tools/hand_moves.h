#pragma once

// Placing a tool by one of its points, as the tools that carry something to a spot do.

#include "engine/core/math.h"

namespace tt {

class Node;

namespace hand_moves {

/// Where the tool stands for its descendant `tip` to come to `where` in the world, the tip taken as it stands in the
/// tool, so that a tool that turns upright on its way ends with its tip there.
Vec3 PlacingTipAt(const Node& tool, const Node& tip, Vec3 where);

/// The glide back to rest of the tools' base, after which a tool that waits again may start its hint.
inline constexpr float kRestGlideSeconds = 0.5f;

}  // namespace hand_moves
}  // namespace tt
