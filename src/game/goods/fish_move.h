#pragma once

#include "game/goods/toys.h"

namespace tt {

/// The water that some fish keep to.
class FishMoveRange : public Component {
 public:
  COMPONENT(FishMoveRange, Component, range_Tfs, lRangePoint, rRangePoint)

  /// Anywhere inside.
  Vec3 GetNextPoint_World() const;
  Vec3 GetNextPoint_Local(const Node& fishPar) const { return GetNextPoint_World() - fishPar.Position(); }

  /// The corners of its outline.
  std::vector<Ref<Node>> range_Tfs;
  /// Opposite corners of a box round it.
  Ref<Node> lRangePoint, rRangePoint;
};

/// A fish that swims about. It can be carried off, and then swims home. It is drawn facing right.
class FishMove : public Toys {
 public:
  COMPONENT(FishMove, Toys, fishMoveRange, swimSpeed, mouseDown)

  void OnEnable() override;
  void OnDisable() override { StopSwimming(); }
  void Start() override;
  void OnTouchDragMoving() override;
  /// It stays where it is let go.
  void TouchUp() override;

  Ref<FishMoveRange> fishMoveRange;
  float swimSpeed = 2;

 protected:
  virtual Task Swimming();
  virtual void SwimDirection(bool isRight);

 private:
  void Catch();
  void LetGo();
  Task SwimAfter(float seconds);
  void StopSwimming();

  Routine swimming;
  Tween moveTween, idleTween;
  Vec3 lastTouchPos_W{0};
  bool mouseDown = false;
};

}  // namespace tt
