#pragma once

#include "engine/scene/node.h"

namespace tt {

/// Something that crosses its stretch of the town at an even pace, turns, and comes back. It is drawn
/// facing right.
class Cruiser : public Component {
 public:
  COMPONENT(Cruiser, Component, speed, west, east, turnsRound)

  void Update() override;

  /// Units a second; negative sets off to the left.
  float speed = 1;
  /// The local x of its turning points.
  float west = -10, east = 10;
  /// False for what only drifts to and fro.
  bool turnsRound = true;
};

}  // namespace tt
