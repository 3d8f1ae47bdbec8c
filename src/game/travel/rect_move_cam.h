#pragma once

// A camera that pans both ways inside a rectangle, for a place that is wider and taller than the screen.

#include "engine/tween/tween.h"
#include "game/touch/touch_item.h"

namespace tt {

class IEdgeCamMove;

/// A touchable area behind everything of its place: a finger on the background drags the view within the rectangle of
/// two corner markers, a release flings it on, and a carried thing near the screen's edge pulls it along. It takes the
/// touches that would otherwise pan the room camera, which still pans from things that cannot move.
class CM_RectMoveCam : public TouchItem {
 public:
  COMPONENT(CM_RectMoveCam, TouchItem, luPoint, rdPoint, canMoveX)

  /// How much further a fling carries the view than the last step of the drag.
  static constexpr float kFlingReach = 8;
  /// World units a second of a fling.
  static constexpr float kFlingSpeed = 20;

  CM_RectMoveCam();
  void Start() override;
  void OnDestroy() override;
  void OnTouchDragMoving() override;
  void OnTouchDrag() override {}
  void SetCanTouch(bool can) override;

  void TouchDown();
  void TouchUp();
  void SaveRoomData_Before();
  /// Follows the drawer, true when it opens.
  void OnOpenCLoseBanshi(bool isOpen);
  /// Scrolls the view after a carried thing near the edge. Always false, so that the room camera's own scroll follows.
  bool OnEdgeMoveCam(IEdgeCamMove& mover, TouchItem& item);

  /// The camera's allowed middles: the rectangle less half a screen on each side.
  float LoX() const;
  float HiX() const;
  float LoY() const;
  float HiY() const;

  Vec2 lastTouchPos{0};
  Vec2 offsetW{0};
  Ref<Node> luPoint, rdPoint;
  bool canMoveX = true;
  float defY = 0;
  Tween camMoveXTween, camMoveYTween, moveYTween;

 private:
  void KillFling();
  /// A move of the camera by `by` over `seconds`, added to whatever else moves it meanwhile.
  Tween MoveCamBy(Vec2 by, float seconds);
};

/// A camera's helper with no behaviour beyond finding its camera.
class Se_CamCtrl : public Component {
 public:
  COMPONENT(Se_CamCtrl, Component, xMin, xMax, zMin, zMax)

  void Start() override;

  Ref<Node> m_Camera;
  Vec2 oldPosition1{0}, oldPosition2{0};
  float xMin = -100, xMax = 100, zMin = -100, zMax = 100;
  bool m_IsSingleFinger = false;
};

}  // namespace tt
