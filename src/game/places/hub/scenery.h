#pragma once

#include "engine/scene/node.h"

namespace tt {

/// The ground that the hub keeps for one place, after which its node is named. If there is a template
/// "room/<Place>/HubEntrance.prefab", that stands here instead of the scenery which is the node's first child.
class HubSite : public Component {
 public:
  COMPONENT(HubSite, Component)

  /// Before the hub's parts are set up, so that the entrance is set up with them.
  void OnLoaded() override;
  void Start() override;
};

/// A far layer, which goes some of the way with the camera and so seems to pass slowly.
class Parallax : public Component {
 public:
  COMPONENT(Parallax, Component, follow)

  void LateUpdate() override;

  /// 0 stays with the ground, and 1 with the screen.
  float follow = 0.5f;
};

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
