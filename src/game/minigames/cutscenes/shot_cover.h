#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tt {

class SpriteRenderer;

/// Tells the painter that a cut-scene hides the place behind it, so the place is not drawn under the shots.
///
/// Each shot has an opaque backdrop. While one fades out over the next, the one behind is still whole, so the cover
/// is always taken from a shown backdrop that is fully opaque: never from one half faded.
class ShotCover : public Component {
 public:
  COMPONENT(ShotCover, Component, backdrops, halfSize)

  void LateUpdate() override;

  std::vector<Ref<SpriteRenderer>> backdrops;
  /// How far each backdrop is opaque each way from its middle.
  Vec2 halfSize{0};
};

}  // namespace tt
