#pragma once

#include "engine/scene/component.h"

namespace tt {

ENUM(LightKind, Global, Local);

/// Lights the "Default" sorting layer. The brightest global light sets how bright all of it is (full, if there is
/// none); a local light adds a soft pool around its node, and can at most double the brightness.
class Light : public Component {
 public:
  COMPONENT(Light, Component, kind, intensity, color, darkColor, radius)

  LightKind kind = LightKind::Global;
  float intensity = 1;
  Color color;
  /// What a global light sinks to at intensity 0: blue, so that night looks moonlit and not grey.
  Color darkColor{0.04f, 0.1f, 0.45f, 1};
  /// Where a local light has faded to nothing, in the node's own units.
  float radius = 2;
};

}  // namespace tt
