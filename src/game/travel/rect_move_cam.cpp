#include "game/travel/rect_move_cam.h"

#include <algorithm>
#include <cmath>

#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/drawer/character_drawer.h"
#include "game/touch/inter_extension.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"

namespace tt {

DEFINE_TYPE(CM_RectMoveCam);
DEFINE_TYPE(Se_CamCtrl);

namespace {

/// The share of the way from the screen's middle to its edge at which a carried thing scrolls the view.
constexpr float kEdgeStart = 0.75f;
constexpr float kBoardOpenSeconds = 0.5f;

/// A range narrower than the screen holds the view at its middle.
float Limit(float value, float lo, float hi, bool mayMove) {
  if (!mayMove || hi < lo) return (lo + hi) / 2;
  return std::clamp(value, lo, hi);
}

/// How far past the start of the edge band `at` lies from `centre`, in halves of the screen, plus the scroll speed.
float EdgeStep(float at, float centre, float half) {
  if (at > centre + kEdgeStart * half) return (at - (centre + kEdgeStart * half)) / half + InterExtension::moveSpeed();
  if (at < centre - kEdgeStart * half)
    return -(((centre - kEdgeStart * half) - at) / half + InterExtension::moveSpeed());
  return 0;
}

Vec2 WorldOf(Vec2 screenPoint) { return Vec2(SceneProperty::MainCam()->ScreenToWorld(screenPoint)); }

}  // namespace

// A touch on the bare background is no thing being touched: no sound.
CM_RectMoveCam::CM_RectMoveCam() { touchDownSoundType = SoundType::none; }

void CM_RectMoveCam::Start() {
  TouchItem::Start();
  defY = node().LocalPosition().y;
  EventManager::Register(EventID::SaveRoomData_Before, this, &CM_RectMoveCam::SaveRoomData_Before);
  if (const Ref<BanShi> board = BanShi::Instance())
    board->onOpenCloseBanshi.Add(this, &CM_RectMoveCam::OnOpenCLoseBanshi);
  MoveCam::Instance().onEdgeMoveCam = [self = Ref(this)](IEdgeCamMove& mover, TouchItem& item) {
    return self && self->OnEdgeMoveCam(mover, item);
  };
  onTouchDown.Add(this, &CM_RectMoveCam::TouchDown);
  onTouchUp.Add(this, &CM_RectMoveCam::TouchUp);
}

void CM_RectMoveCam::OnDestroy() {
  KillFling();
  if (const Ref<MoveCam> cam = MoveCam::Existing()) cam->onEdgeMoveCam = nullptr;
  TouchItem::OnDestroy();
}

float CM_RectMoveCam::LoX() const { return luPoint->Position().x + SceneProperty::HalfScreenWidth_World(); }
float CM_RectMoveCam::HiX() const { return rdPoint->Position().x - SceneProperty::HalfScreenWidth_World(); }
float CM_RectMoveCam::LoY() const { return rdPoint->Position().y + SceneProperty::HalfScreenHeight_World(); }
float CM_RectMoveCam::HiY() const { return luPoint->Position().y - SceneProperty::HalfScreenHeight_World(); }

void CM_RectMoveCam::TouchDown() {
  KillFling();
  lastTouchPos = startTouchPos;
}

void CM_RectMoveCam::OnTouchDragMoving() {
  if (!luPoint || !rdPoint) return;
  // The lift comes a frame after the last move and is no step of its own: the fling carries on from that move.
  if (const Touch* touch = Touches::Find(fingerId); touch && touch->IsOver()) return;
  offsetW = WorldOf(lastTouchPos) - WorldOf(touchPos);
  const Vec3 cam = SceneProperty::camPos();
  const float x = Limit(cam.x + offsetW.x, LoX(), HiX(), canMoveX);
  const float y = Limit(cam.y + offsetW.y, LoY(), HiY(), true);
  SceneProperty::MoveMainCam({x, y, cam.z});
  lastTouchPos = touchPos;
}

void CM_RectMoveCam::TouchUp() {
  KillFling();
  if (!luPoint || !rdPoint) return;
  const Vec3 cam = SceneProperty::camPos();
  const float x = LoX() <= HiX() && canMoveX ? std::clamp(cam.x + offsetW.x * kFlingReach, LoX(), HiX()) : cam.x;
  const float y = LoY() <= HiY() ? std::clamp(cam.y + offsetW.y * kFlingReach, LoY(), HiY()) : cam.y;
  camMoveXTween = MoveCamBy({x - cam.x, 0}, std::abs(x - cam.x) / kFlingSpeed);
  camMoveYTween = MoveCamBy({0, y - cam.y}, std::abs(y - cam.y) / kFlingSpeed);
}

Tween CM_RectMoveCam::MoveCamBy(Vec2 by, float seconds) {
  auto done = std::make_shared<float>(0);
  return Tweens::Between(*this, 0, 1, seconds, [by, done](float share) {
    const Vec3 cam = SceneProperty::camPos();
    SceneProperty::MoveMainCam(cam + Vec3(by * (share - *done), 0));
    *done = share;
  });
}

void CM_RectMoveCam::KillFling() {
  camMoveXTween.Kill();
  camMoveYTween.Kill();
}

void CM_RectMoveCam::SetCanTouch(bool can) {
  TouchItem::SetCanTouch(can);
  if (!can) KillFling();
}

void CM_RectMoveCam::SaveRoomData_Before() { KillFling(); }

void CM_RectMoveCam::OnOpenCLoseBanshi(bool isOpen) {
  const Ref<BanShi> board = BanShi::Instance();
  if (!canTouch || !board) return;
  moveYTween.Kill();
  moveYTween = Tweens::LocalMoveY(node(), defY + (isOpen ? board->CamMoveY() : 0), kBoardOpenSeconds);
  // The drawer lifts the view itself, and lowers it by as much again, with these very eases and times; lifting it here
  // as well would take it twice as far. This area only keeps under the view.
}

bool CM_RectMoveCam::OnEdgeMoveCam(IEdgeCamMove&, TouchItem& item) {
  if (!canTouch || !item.canMove || !luPoint || !rdPoint) return false;
  const Vec3 cam = SceneProperty::camPos();
  const float hw = SceneProperty::HalfScreenWidth_World(), hh = SceneProperty::HalfScreenHeight_World();
  const Vec3 at = item.pos();
  float x = cam.x, y = cam.y;
  if (std::abs(luPoint->Position().x - rdPoint->Position().x) >= 2 * hw)
    x = std::clamp(cam.x + EdgeStep(at.x, cam.x, hw), LoX(), HiX());
  if (std::abs(luPoint->Position().y - rdPoint->Position().y) >= 2 * hh)
    y = std::clamp(cam.y + EdgeStep(at.y, cam.y, hh), LoY(), HiY());
  SceneProperty::MoveMainCam({x, y, cam.z});
  return false;
}

void Se_CamCtrl::Start() { m_Camera = &node(); }

}  // namespace tt
