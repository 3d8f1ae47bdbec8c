#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace tt {

/// Whether the object, or anything below it, is drawn at that point of the world: seen there through its camera alone.
bool IsDrawnAt(Node& subject, Vec2 worldPoint);

}  // namespace tt
