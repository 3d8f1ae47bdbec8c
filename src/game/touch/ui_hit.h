#pragma once

#include "engine/scene/node.h"

namespace tt {

/// Whether a panel lies under a screen point. Elements with "IgnoreUI" in their names do not count; nor, where these
/// are given, do those outside `hitParUI` or inside `ignoreParUI`. While the panels' input is switched off, every point
/// counts as covered.
bool IsPointerHitUI(Vec2 screenPos, Ref<Node> hitParUI = {}, Ref<Node> ignoreParUI = {});

}  // namespace tt
