/*
 * Turns finger movement into rotation or travel along a rail. Both classes work step by step from
 * the previous touch point, which is reset when a touch begins and must be stored after each step.
 */
#include "game/props/handles.h"

#include "game/core/util/my_extension.h"

namespace tt {

DEFINE_TYPE(DragRotate);
DEFINE_TYPE(KuangChe);

void DragRotate::Start() {
  Base::Start();
  onTouchDown.Add(this, &DragRotate::TouchDown);
}

void DragRotate::OnTouchDragMoving() {
  const Vec2 from = pos() - lastTouchPos_W, to = pos() - touchPos_W;
  // The signed angle between the two arms: a finger going from right of the centre to above it
  // gives cross 1 and dot 0, so +90 degrees.
  const float turn = Degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
  const float angle = localAngle().z + (reverse ? -turn : turn);
  SetLocalEulerAngleZ(*this,
                      leftRotate == rightRotate ? Repeat(angle, 360) : ClampAngle(angle, leftRotate, rightRotate));
  lastTouchPos_W = touchPos_W;
  OnDragRotate();
}

// Angles are first brought to within half a turn of 0, so 350 counts as -10 and passes limits of
// -45 to 45.
float DragRotate::ClampAngle(float angle, float min, float max) { return Clamp(-DeltaAngle(angle, 0), min, max); }

void KuangChe::Start() {
  Base::Start();
  lWheel = node().Find("WheelL");
  rWheel = node().Find("WheelR");
  onTouchDown.Add(this, &KuangChe::StartRolling);
  onTouchUp.Add(this, &KuangChe::StopRolling);
}

void KuangChe::StartRolling() {
  offset = pos() - startTouchPos_W;
  audioId = PlaySound(moveSound, true);
  lastPos = startTouchPos_W;
}

void KuangChe::OnTouchDrag() {
  OnKuangCheMove();
  // At or past an end the wheels stand still, though the finger moves on.
  if (lWheel && pos().x > left_Tf->Position().x && pos().x < right_Tf->Position().x) {
    SetLocalEulerAngleZ(*lWheel, lWheel->LocalAngles().z - wheelRotate * (touchPos_W.x - lastPos.x));
    if (rWheel) rWheel->SetLocalAngles(lWheel->LocalAngles());
  }
  SetPos(OnRail(pos()));
  lastPos = touchPos_W;
  InterExtension::EdgeCamMove_Drag(*this, *this);
}

// Depth comes last because it copies the corrected height. On a rail from (0, 0) to (10, 2), x 5
// gives y 1.
Vec3 KuangChe::OnRail(Vec3 point) const {
  const Vec3 left = left_Tf->Position(), right = right_Tf->Position();
  point.x = Clamp(point.x, left.x, right.x);
  if (moveType == kOnTheLine) point.y = Lerp(left.y, right.y, InverseLerp(left.x, right.x, point.x));
  if (moveType == kBetweenTheHeights) point.y = Clamp(point.y, left.y, right.y);
  if (!freezeZ) point.z = point.y;
  return point;
}

}  // namespace tt
