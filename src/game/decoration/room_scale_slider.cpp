/*
 * Ties a slider to the scale of the active place, which shrinks as the slider moves right.
 * `RoomScaleFor` and `SliderValueFor` are inverses within the slider's range: the first serves a
 * drag, the second sets the handle from the scale the place already has.
 */
#include "game/decoration/room_scale_slider.h"

#include "engine/ui/slider.h"
#include "game/core/config/place_configs.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/decoration/furn_room.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(RoomScaleSlider);

namespace {

/// The share of its size that the place loses at the slider's right end; none for a `roomMaxScale` of 0 or 1, which
/// would divide by zero or shrink nothing.
std::optional<float> GreatestShrink(const RoomPropertyConfigModel* row) {
  if (!row || row->roomMaxScale == 0 || row->roomMaxScale == 1) return std::nullopt;
  // The right end thus shows the place at 1 / `roomMaxScale`: a value of 2 gives a shrink of 0.5,
  // so the middle of the slider means a scale of 0.75.
  return 1 - 1 / row->roomMaxScale;
}

const RoomPropertyConfigModel* ActiveRow() { return RoomPropertyConfigModel::Of(MyGlobal::activeRoomType()); }

}  // namespace

std::optional<float> RoomScaleFor(float value, bool furnished, const RoomPropertyConfigModel* row) {
  // A furnished place skips the test of `roomInitScale`, but still needs a row with a usable
  // `roomMaxScale`, or `shrink` is empty.
  const bool scalable = furnished || (row && row->roomInitScale >= 0 && row->roomMaxScale != 0);
  const std::optional<float> shrink = GreatestShrink(row);
  if (!scalable || !shrink) return std::nullopt;
  return 1 - Clamp01(value) * *shrink;
}

float SliderValueFor(float scale, const RoomPropertyConfigModel* row) {
  const std::optional<float> shrink = GreatestShrink(row);
  return shrink ? Clamp01((1 - scale) / *shrink) : 0;
}

void RoomScaleSlider::Start() {
  if (!slider) slider = node().Get<Slider>();
  if (!slider) return;
  slider->onValueChanged.Add(this, &RoomScaleSlider::DragMove);
  EventManager::Register(EventID::Init_Done, this, &RoomScaleSlider::Init_Done);
  // Also called directly, so the handle is right if the place is already there; the event sets it
  // again later.
  Init_Done();
}

void RoomScaleSlider::Init_Done() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  // Without notifying, or setting the handle would run `DragMove` and rescale the place.
  if (place && slider) slider->SetValueWithoutNotify(SliderValueFor(place->LocalScale().y, ActiveRow()));
}

void RoomScaleSlider::DragMove(float value) {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  const bool furnished = place && place->Get<FurnRoomBase>();
  if (const std::optional<float> scale = RoomScaleFor(value, furnished, ActiveRow()); place && scale) {
    place->SetLocalScale(Vec3(*scale));
    CamMove();
  }
  // Sent even when nothing was scaled, so listeners cannot take it as proof of a new scale.
  EventManager::Send(EventID::ScaleSlider);
}

void RoomScaleSlider::CamMove() {
  if (!FurnRoomBase::Instance()) return;
  SceneProperty::MoveMainCam(WithX(SceneProperty::camPos(), MoveCam::GetClampXFun(SceneProperty::camPos().x)));
  EventManager::Send(EventID::ScaleSlider);
}

}  // namespace tt
