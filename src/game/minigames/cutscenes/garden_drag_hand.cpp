/*
 * Common behaviour of a garden tool that is dragged by a finger: while nobody holds it, it rocks
 * now and then as a hint. A touch stops the hint, and a release starts it again unless the work is
 * finished.
 */
#include "game/minigames/cutscenes/garden_drag_hand.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(GardenDragHand);

// A tool built from a template has no touch sound of its own: each garden tool is heard through its work instead.
GardenDragHand::GardenDragHand() { touchDownSoundType = SoundType::none; }

void GardenDragHand::OnCreate() {
  Base::OnCreate();
  showLPos = node().LocalPosition();
}

void GardenDragHand::Start() {
  Base::Start();
  onTouchDown.Add(this, [this] { OnTouchDown(); });
  onTouchUp.Add(this, [this] { OnTouchUp(); });
  StartDelayHint();
}

void GardenDragHand::OnDisable() {
  StopDelayHint();
  Base::OnDisable();
}

void GardenDragHand::OnDestroy() {
  onWorkFin.Clear();
  StopDelayHint();
  Base::OnDestroy();
}

void GardenDragHand::OnTouchDown() { StopDelayHint(); }

void GardenDragHand::OnTouchUp() {
  if (!isWorkFin) StartDelayHint();
}

void GardenDragHand::StartDelayHint() {
  // Stopping first keeps two hint loops from running side by side.
  StopDelayHint();
  if (HasFinger() || !IsActive()) return;
  delayHintCoro = StartCoroutine_z(DelayHint_IE());
}

void GardenDragHand::StopDelayHint() {
  delayHintCoro.Stop();
  rotateSeq.Kill();
  // Killing the sequence can leave the tool tilted halfway through a rock, so it is turned upright
  // again.
  if (IsActive()) Tweens::LocalRotate(node(), Vec3(0), kHintSettle);
}

Task GardenDragHand::DelayHint_IE() {
  const Ref<GardenDragHand> self = *this;
  while (self) {
    co_await Seconds(kHintEvery);
    // The tool can go during the wait, so `self` is tested again before node() is used.
    if (!self) co_return;
    Node& tool = node();
    // The angle runs from 0 to -kHintAngle, over to +kHintAngle and back by the two yoyo loops,
    // then to 0: four steps of kHintStep.
    rotateSeq = Sequence(*this)
                    .Append(Tweens::LocalRotate(tool, {0, 0, -kHintAngle}, kHintStep).SetEase(Ease::InOutSine))
                    .Append(Tweens::LocalRotate(tool, {0, 0, kHintAngle}, kHintStep)
                                .SetEase(Ease::InOutSine)
                                .SetLoops(2, LoopType::Yoyo))
                    .Append(Tweens::LocalRotate(tool, Vec3(0), kHintStep).SetEase(Ease::InOutSine));
  }
}

void GardenDragHand::DoSkip() {
  StopDelayHint();
  node().SetActive(false);
}

void GardenDragHand::GrabOffset() { offset = Vec2(node().Position()) - Vec2(startTouchPos_W); }

void GardenDragHand::CapBottom(const Ref<Node>& downPoint) {
  // With a half height of 5 and downPoint at y -1, lowest is -4; a camera at y 2 then keeps
  // touchPos_W.y at -2 or above.
  const float lowest = -SceneProperty::HalfScreenHeight_World() - (downPoint ? downPoint->LocalPosition().y : 0);
  // Measured from the view's middle, as the screen is.
  const float floor = SceneProperty::camPos().y + lowest;
  touchPos_W.y = std::max(touchPos_W.y, floor);
}

void GardenDragHand::ReturnToRest() {
  // Touch stays off during the glide, so that no finger takes the tool while the tween is still
  // moving it.
  SetCanTouch(false);
  Tweens::LocalMove(node(), showLPos, kRestSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    SetCanTouch(true);
  });
}

void GardenDragHand::Complete(bool touchOff) {
  // Set before the listeners run and the finger is let go, so that OnTouchUp finds the work
  // finished and starts no new hint.
  isWorkFin = true;
  onWorkFin();
  if (touchOff) SetCanTouch(false);
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
}

}  // namespace tt
