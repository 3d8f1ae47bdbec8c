#pragma once

#include <optional>
#include <vector>

#include "game/vessels/my_title.h"

namespace tt {

/// What goods rest on in a vessel, in the vessel's own space.
struct Surface {
  /// From its first children, and those named "limit-left", "limit-right" and "limit-top".
  static Surface Of(const MyTitle& vessel);

  /// None for the origin, then a spot, a line, or an outline.
  std::vector<Vec2> points;
  InVesselXType getXType = InVesselXType::limitInVessel;
  bool keepsWholeWidth = true;
  std::optional<float> left, right, top;
};

/// Where the foot of a thing of that size comes to rest when it is let go at `drop`.
Vec2 LandingPoint(const Surface& surface, Vec2 drop, Vec2 size);

}  // namespace tt
