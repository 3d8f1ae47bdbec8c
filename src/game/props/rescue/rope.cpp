/*
 * Sets up a hanging rope, a ring that can be pulled a limited way and springs back, and a tap that
 * runs a stream into a pool. The ring and the tap end a running tween before they start another,
 * so a new touch takes over from wherever the last motion had got to.
 */
#include "game/props/rescue/rope.h"

#include "engine/scene/node.h"
#include "game/core/audio/sound.h"

namespace tt {

DEFINE_TYPE(RC_RopeBridge);
DEFINE_TYPE(RC_RopeRing);
DEFINE_TYPE(RC_WaterPool);

RC_RopeBridge::RC_RopeBridge() {
  segmentLength = 35;
  lineWidth = 0.1f;
  gravity = kGravity;
}

Vec2 RC_RopeBridge::EndInLocal() const { return EndPoint->LocalPosition(); }

// The ring

void RC_RopeRing::Start() {
  Base::Start();
  canMove = true;
  restPos = node().LocalPosition();
  onTouchDown.Add(this, [this] { spring.Kill(); });
  onTouchUp.Add(this, &RC_RopeRing::SpringBack);
}

void RC_RopeRing::OnTouchDragMoving() {
  Base::OnTouchDragMoving();
  const Vec3 pull = node().LocalPosition() - restPos;
  // With a reach of 2.5, a pull of (3, 4) is 5 long and is halved to (1.5, 2), keeping its
  // direction.
  if (glm::length(Vec2(pull)) > reach) node().SetLocalPosition(restPos + pull * (reach / glm::length(Vec2(pull))));
}

void RC_RopeRing::SpringBack() {
  spring.Kill();
  spring = Tweens::LocalMove(node(), restPos, kSpringSeconds).SetEase(Ease::OutElastic);
}

// The water

void RC_WaterPool::Start() {
  Base::Start();
  // Our pool shows whole or not at all, rather than filling.
  pool->SetLocalScale(startPoolScale);
  pool->SetActive(isOpenWater);
}

void RC_WaterPool::Toggle() {
  pool_Tween.Kill();
  water_Tween.Kill();
  isOpenWater = !isOpenWater;
  if (!isOpenWater) {
    water_Tween = Tweens::ScaleY(*water, 0, kStreamSeconds);
    // The pool vanishes at once, while the stream still takes its time to shrink.
    pool->SetActive(false);
    return;
  }
  pool->SetActive(true);
  water_Tween = Tweens::ScaleY(*water, showWaterScaleY, kStreamSeconds);
}

}  // namespace tt
