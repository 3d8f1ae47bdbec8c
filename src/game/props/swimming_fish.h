#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace tt {

/// The water that a fish of the scenery keeps to: an outline of corners, in its own space, and two opposite corners of
/// a box round it.
class Port_FishMoveRange : public Component {
 public:
  COMPONENT(Port_FishMoveRange, Component, range_Tfs, lRangePoint, rRangePoint)

  /// A point inside the outline, in the space that the corners and the fish share. An outline that the box all but
  /// misses gives the middle of the box rather than hang the game.
  Vec3 GetNextPoint();

  std::vector<Ref<Node>> range_Tfs;
  Ref<Node> lRangePoint, rRangePoint;

 private:
  std::vector<Vec2> range_V3s;
};

/// A fish of the scenery that swims to a point of its water, bobs there a few seconds, and swims on.
class Port_FishMove : public Component {
 public:
  COMPONENT(Port_FishMove, Component, fishMoveRange, swimSpeed, idleMoveY, idleDuration)

  void OnEnable() override;
  void OnDisable() override;

  Ref<Port_FishMoveRange> fishMoveRange;
  /// Units a second, between x and y.
  Vec2 swimSpeed{1.5f, 2};
  float idleMoveY = 0.1f;
  Vec2 idleDuration{0.7f, 1.2f};

 private:
  Task Swim();

  Routine swimming;
  Tween moveTween, idleTween;
};

/// A big fish that crosses behind the windows from `leftX` to `rightX` and back, at a new speed each way.
class Palace_BGFish : public Component {
 public:
  COMPONENT(Palace_BGFish, Component, leftX, rightX, isRight)
  void Start() override;
  void Swim();

  /// World x of the two turns.
  float leftX = 0, rightX = 0;
  /// The next crossing goes right.
  bool isRight = true;
};

/// A small fish that darts to one side and the other of where it stands, for ever.
class DG_FishCurrent : public Component {
 public:
  COMPONENT(DG_FishCurrent, Component)
  void Start() override;

 private:
  Task Dart();
};

}  // namespace tt
