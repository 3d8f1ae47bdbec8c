/*
 * Moves scenery in LateUpdate in proportion to how far the camera stands from its leftmost
 * position. Both classes record their own starting place at the DoneLoading event and stay still
 * until then. MoveBg has a set share of the camera's travel, while SunTfMove works its share out
 * from the whole travel and takes its height from a line of points.
 */
#include "game/props/parallax.h"

#include "game/core/events/event_manager.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(MoveBg);
DEFINE_TYPE(SunTfMove);

namespace {

/// A camera with less room than this has nowhere to go.
constexpr float kLeastCameraTravel = 0.01f;

// The camera's x is the middle of the view: with the left end at -10 and half a screen of 5, it
// can go no further left than -5.
float LeftmostCameraX(const PlaceEnds& ends) { return ends.left + SceneProperty::HalfScreenWidth_World(); }

}  // namespace

void MoveBg::Start() {
  roomType = MyGlobal::activeRoomType();
  EventManager::Register(EventID::DoneLoading, this, &MoveBg::OnLoadDone);
}

void MoveBg::OnLoadDone(const Args& args) {
  if (args.GetOr(0, RoomNameType::None) != roomType) return;
  startPos_World = node().Position();
  isInit = true;
}

void MoveBg::LateUpdate() {
  const std::optional<PlaceEnds> ends = isInit ? MyGlobal::Ends() : std::nullopt;
  if (!ends) return;
  const Vec2 leftCamPos(LeftmostCameraX(*ends), MoveCam::Instance().downMax());
  // Measured from the start and not from the last frame, so rounding does not build up. With a
  // share of 0.2 and the camera 10 units along, the background lies 2 units from its start.
  const Vec2 moved = startPos_World + (Vec2(SceneProperty::camPos()) - leftCamPos) * moveSpeed;
  const Vec3 now = node().Position();
  node().SetPosition({moved.x, justX ? now.y : moved.y, now.z});
}

void SunTfMove::InitAll() {
  Base::InitAll();
  EventManager::Register(EventID::DoneLoading, this, &SunTfMove::OnDoneLoading);
}

void SunTfMove::OnDoneLoading() {
  // Later events are ignored, as they would take a sun already on its way for the starting point.
  if (std::exchange(isInit, true)) return;
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  travels = ends && MyGlobal::activeRoomType() != RoomNameType::SelectRoom;
  if (!travels) return;
  sunStartX = pos().x;
  leftCamX = LeftmostCameraX(*ends);
  const float cameraTravel = ends->right - SceneProperty::HalfScreenWidth_World() - leftCamX;
  // A sun going from -4 to 8 over a camera travel of 24 moves 0.5 per unit. The threshold also
  // keeps the division away from zero.
  moveSpeed = cameraTravel > kLeastCameraTravel ? (sunEndPosX - sunStartX) / cameraTravel : 0;
}

void SunTfMove::LateUpdate() {
  if (!travels) return;
  node().SetPosition({sunStartX + (SceneProperty::camPos().x - leftCamX) * moveSpeed, GetYPosInLine(), pos().z});
}

float SunTfMove::GetYPosInLine() const {
  if (sunPathPoints.empty()) return pos().y;
  const float x = pos().x;
  float y = sunPathPoints.front()->Position().y;
  for (size_t i = 1; i < sunPathPoints.size(); ++i) {
    const Vec3 from = sunPathPoints[i - 1]->Position(), to = sunPathPoints[i]->Position();
    // The last segment that begins left of the sun decides, which is why the points must be in
    // order. Between (0, 2) and (4, 6), x = 1 gives a height of 3.
    if (x > from.x) y = Lerp(from.y, to.y, InverseLerp(from.x, to.x, x));
  }
  return y;
}

}  // namespace tt
