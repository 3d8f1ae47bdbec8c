#include "game/minigames/spa/drag_hand.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "game/core/enums/sound_type.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(DragHand);

namespace {

constexpr double kHintEvery = 5;
constexpr float kWiggleDegrees = 4, kWiggleSeconds = 0.5f, kUprightSeconds = 0.3f;
constexpr float kRestSeconds = 0.5f;

}  // namespace

// A tool plays its own sounds while it works, so it has no touch-down click.
DragHand::DragHand() { touchDownSoundType = SoundType::none; }

void DragHand::OnCreate() {
  TouchItem::OnCreate();
  showLPos = node().LocalPosition();
}

void DragHand::OnDisable() {
  TouchItem::OnDisable();
  StopDelayHint();
}

void DragHand::OnDestroy() {
  onWorkFin.Clear();
  StopDelayHint();
  TouchItem::OnDestroy();
}

void DragHand::Start() {
  TouchItem::Start();
  onTouchDown.Add(this, [this] { OnTouchDown(); });
  onTouchUp.Add(this, [this] { OnTouchUp(); });
  StartDelayHint();
}

void DragHand::OnTouchDown() { StopDelayHint(); }

void DragHand::OnTouchUp() {
  if (!isWorkFin) StartDelayHint();
}

void DragHand::StartDelayHint() {
  StopDelayHint();
  if (HasFinger() || !IsActive()) return;
  delayHintCoro = StartRoutine(DelayHint_IE());
}

void DragHand::StopDelayHint() {
  delayHintCoro.Stop();
  rotateSeq.Kill();
  // Upright again from wherever the wiggle had got to, even when none was running.
  Tweens::LocalRotate(node(), Vec3(0), kUprightSeconds);
}

Task DragHand::DelayHint_IE() {
  for (;;) {
    co_await Seconds(kHintEvery);
    // The next wait starts with the wiggle: a wiggle of two seconds begins every five.
    rotateSeq =
        Sequence(*this)
            .Append(Tweens::LocalRotate(node(), {0, 0, -kWiggleDegrees}, kWiggleSeconds).SetEase(Ease::InOutSine))
            .Append(Tweens::LocalRotate(node(), {0, 0, kWiggleDegrees}, kWiggleSeconds)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(2, LoopType::Yoyo))
            .Append(Tweens::LocalRotate(node(), Vec3(0), kWiggleSeconds).SetEase(Ease::InOutSine));
  }
}

void DragHand::Reset2Def() { isWorkFin = false; }

void DragHand::DoSkip() {
  StopDelayHint();
  node().SetActive(false);
}

void DragHand::TakeGrabOffset() { offset = Vec2(pos()) - Vec2(startTouchPos_W); }

void DragHand::CapAtBottomEdge(const Ref<Node>& downPoint) {
  const float lowEnd = downPoint ? downPoint->LocalPosition().y : 0;
  // The lower end, an arm that reaches in from below, stays below the screen's bottom edge: that of the camera's view,
  // which stands wherever the place had it when the salon opened (high up in the hub), not about height 0.
  const float bottomEdge = SceneProperty::camPos().y - SceneProperty::HalfScreenHeight_World();
  touchPos_W.y = std::min(touchPos_W.y, bottomEdge - lowEnd);
}

void DragHand::ReturnToRest() {
  SetCanTouch(false);
  Tweens::LocalMove(node(), showLPos, kRestSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    SetCanTouch(true);
  });
}

void DragHand::FinishWork(bool touchOff) {
  isWorkFin = true;
  onWorkFin();
  if (touchOff) SetCanTouch(false);
  if (HasFinger()) TouchFrame::RemoveTouchItem_Up(*this, true);
}

Ref<Node> DragHand::FindBelow(std::string_view name) { return node().FindDeep(name); }

}  // namespace tt
