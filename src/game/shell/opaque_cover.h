#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tt {

/// Tells the painter that the renderer on its node draws a part of its own plane wholly opaque, such as the view
/// through the hub's gate, so that what lies behind it there is not drawn for nothing. The renderer may be a sprite, a
/// skeleton, or a part of one drawn in a turn of its own. Given each frame while the renderer is shown unfaded and
/// whole; the painter honours it while the renderer stands upright.
class OpaqueCover : public Component {
 public:
  COMPONENT(OpaqueCover, Component, min, max)

  void LateUpdate() override;

  /// The corners of the opaque part, in the renderer's own units, left bottom and right top.
  Vec2 min{0};
  Vec2 max{0};
};

}  // namespace tt
