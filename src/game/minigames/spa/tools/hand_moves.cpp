/*
 * Finds a tool's position from its tip's target.
 */
#include "game/minigames/spa/tools/hand_moves.h"

#include "engine/scene/node.h"

namespace tt::hand_moves {

// Tip at local (0, 2), wanted at (1, 5), gives (1, 3).
Vec3 PlacingTipAt(const Node& tool, const Node& tip, Vec3 where) { return where - tool.ToLocal(tip.Position()); }

}  // namespace tt::hand_moves
