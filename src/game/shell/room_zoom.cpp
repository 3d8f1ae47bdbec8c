/*
 * Turns a two-finger pinch or a move of the slider into one zoom value from 0 to 1, then scales
 * the active room by it and shifts the camera to match. Both inputs end in ZoomTo, which stores
 * the value, writes it back to the slider and has DragMove apply it. Init_Done goes the other way
 * and reads the value from the room's present scale. The tutorial's routine pushes the same
 * slider, so its movement zooms the room as a drag would.
 */
#include "game/shell/room_zoom.h"

#include "engine/device/touches.h"
#include "engine/ui/slider.h"
#include "game/core/config/place_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(RoomDoubleFingerScale);

namespace {

constexpr float kGuideGoal = 0.5f;
constexpr float kGuideStep = 0.02f;

/// The share of its size that the place can lose.
float GreatestShrink() {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(MyGlobal::activeRoomType());
  // A roomMaxScale of 1.25 lets the place go down to 1 / 1.25 = 0.8 of its size, so the share is
  // 0.2. No row, or a value of 1 or less, gives 0, and then no zoom changes the scale.
  return row && row->roomMaxScale > 1 ? 1 - 1 / row->roomMaxScale : 0;
}

void MoveCameraTo(float x) { SceneProperty::MoveMainCam(WithX(SceneProperty::camPos(), MoveCam::GetClampXFun(x))); }

}  // namespace

void RoomDoubleFingerScale::Start() {
  slider->onValueChanged.Add(this, &RoomDoubleFingerScale::ZoomTo);
  EventManager::Register(EventID::Init_Done, this, &RoomDoubleFingerScale::Init_Done);
  Init_Done();
}

void RoomDoubleFingerScale::Init_Done() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return;
  // The reverse of the formula in DragMove: a scale of 0.9 with a share of 0.2 gives 0.1 / 0.2 =
  // 0.5. A share of 0 must not reach the division.
  scaleNum = GreatestShrink() > 0 ? Clamp01((1 - place->LocalScale().y) / GreatestShrink()) : 0;
  slider->SetValueWithoutNotify(scaleNum);
}

void RoomDoubleFingerScale::Update() {
  const std::optional<Touches::Pinch> pinch = canTouch ? Touches::FindPinch() : std::nullopt;
  SetPinching(pinch.has_value());
  // Fingers closing from 400 to 300 pixels add 100 / 500 = 0.2, and spreading them takes it away
  // again.
  if (pinch) ZoomTo(scaleNum + (pinch->before - pinch->now) / detlaNum);
}

void RoomDoubleFingerScale::SetPinching(bool isPinching) {
  // Goes on just when the state flips, so the camera and the touches are switched at the start and
  // end of a pinch and not on each frame.
  if (std::exchange(isScaled, isPinching) == isPinching) return;
  MoveCam::Instance().SetCanUse(!isPinching);
  TouchFrame::SetAllTouchCanUse(!isPinching);
  if (isPinching) TouchFrame::ForceUpAllFinger();
}

void RoomDoubleFingerScale::ZoomTo(float zoom) {
  scaleNum = Clamp01(zoom);
  // A notifying write would come straight back here through onValueChanged.
  slider->SetValueWithoutNotify(scaleNum);
  DragMove();
}

void RoomDoubleFingerScale::DragMove() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return;
  // Has to be read before the new scale is set: going from 1 to 0.8 takes a camera x of 10 to 8,
  // which is then clamped.
  const float before = place->LocalScale().x;
  const float scale = 1 - scaleNum * GreatestShrink();
  place->SetLocalScale(Vec3(scale));
  // The place shrinks towards the origin, and the camera goes with the part of it that is in view.
  MoveCameraTo(SceneProperty::camPos().x * scale / before);
}

void RoomDoubleFingerScale::CamMove() {
  MoveCameraTo(SceneProperty::camPos().x);
  EventManager::Send(EventID::ScaleSlider);
}

void RoomDoubleFingerScale::ExecuteDragMove() {
  // May be called again and again during a drag; a routine that is still running is not started
  // twice.
  if (!sliding && slider->GetValue() <= kGuideGoal) sliding = StartRoutine(SliderAdd());
}

Task RoomDoubleFingerScale::SliderAdd() {
  while (slider->GetValue() <= kGuideGoal) {
    co_await EndOfFrame();
    // SetValue notifies, so ZoomTo runs on each step and the room shrinks along with the slider.
    slider->SetValue(slider->GetValue() + kGuideStep);
  }
  ExecuteOnTouchUp();
}

void RoomDoubleFingerScale::ExecuteOnTouchUp() {
  sliding.Stop();
  // Letting go one step short of the middle, at 0.48, still counts as done; anything lower leaves
  // the tutorial where it is.
  if (slider->GetValue() < kGuideGoal - kGuideStep) return;
  Log::Info("新手引导---->提示点击好友按钮");
  onNextGuide();
}

}  // namespace tt
