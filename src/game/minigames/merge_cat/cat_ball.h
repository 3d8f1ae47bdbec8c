#pragma once

// The cat balls of the merge game, and the control above the cage that aims and drops them.

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "game/touch/touch_item.h"

namespace tt {

class CircleCollider;
class LineRenderer;
class MergeCatCtrl;
class RigidBody;
class SpriteRenderer;
struct Contact;

/// A round cat that falls into the cage, squashes when it first lands, and becomes one ball of the next size with a
/// touching ball of its own size.
class CatBall : public Component {
 public:
  COMPONENT(CatBall, Component, size, isMerging, isHitOthers)

  void Init(int size);
  void ChangeBallSize(int size);
  void DecMergeBall();
  void DoMergeBall(Ref<CatBall> tarBall);

  /// Whether the physics moves it: not while it is in hand, merging away or stopped at the end.
  bool IsSimulated() const;
  void SetSimulated(bool simulated);
  float Radius() const;
  float Speed() const;

  void Update() override;

  Ref<MergeCatCtrl> mergeCatCtrl;
  Ref<CircleCollider> circleColl2D;
  Ref<RigidBody> rigidbody2D;
  Ref<SpriteRenderer> SR;
  int size = 0;
  bool isMerging = false;
  std::vector<Ref<CatBall>> hitedBallList;
  bool isHitOthers = false;
  /// Run once, when it lands.
  std::vector<std::function<void(CatBall&)>> onhitOthers;

 private:
  void OnContact(const Contact& contact);
  void Land();
  /// The physics tells when contacts begin, not when they end: so the ball looks for itself whether what it touched
  /// is still against it, and whether it is still inside each band.
  void ForgetPartedBalls();
  void FollowBands();

  bool inTopEdge = false, inTopEdgeWarning = false;
};

/// The strip above the cage: a finger on it aims the ball in hand and lifting drops it. The wheel beside the cage
/// slides the ball while it is held, faster the further out, and drops it when let go.
class BallWheel;

class BallMove : public TouchItem {
 public:
  COMPONENT(BallMove, TouchItem, wheel, moveSpeed, canUse)

  BallMove();
  void Start() override;
  void OnTouchDrag() override;
  void OnTouchDragMoving() override {}

  void SetCatBallPos(Vec3 pos);
  void SetCanUse(bool canUse);
  void Show(bool shown);
  bool IsShown() const { return shown; }

  Ref<MergeCatCtrl> mergeCatCtrl;
  Ref<LineRenderer> lineRenderer;
  Ref<BallWheel> wheel;
  Ref<Node> wheelCenter;
  /// The ball's top sideways speed under the wheel, in units a second.
  float moveSpeed = 1;
  bool canUse = true;

 private:
  void OnTouchDown();
  void OnTouchUp();
  void WheelTouchDrag();
  void WheelTouchUp();
  /// Both for the wheel: the control is in use, holds no finger of its own, and is shown.
  bool WheelMayAct() const;
  void Drop();

  bool shown = true;
};

}  // namespace tt

namespace tt {

/// The wheel beside the cage: it turns under the finger rather than being carried.
class BallWheel : public TouchItem {
 public:
  COMPONENT(BallWheel, TouchItem)
  BallWheel();
  void OnTouchDragMoving() override {}
};

}  // namespace tt
