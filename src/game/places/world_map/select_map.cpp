#include "game/places/world_map/select_map.h"

#include "engine/device/touches.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/shell/game_ui.h"
#include "game/touch/my_global_light.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"

namespace tt {

DEFINE_TYPE(RoomMapSaveData);
DEFINE_TYPE(SelectMap);

namespace {

constexpr int kMapLayer = 8, kBackgroundLayer = 9, kLightLayer = 10;
constexpr Vec3 kMainCameraSpot{0, 0, -50};
/// How much of the way the far view goes with the camera.
constexpr float kFarShare = 0.7f;
/// Neighbouring pieces of the far view overlap, so that no crack shows between them.
constexpr float kFarOverlap = 0.03f;
/// A fling goes on for this many of the finger's last steps.
constexpr float kFlingSteps = 8;
constexpr float kScrollSpeed = 20;
constexpr float kZoomedSize = 2, kZoomSeconds = 1;

void PutOnLayer(Node& branch, int layer) {
  branch.SetLayer(layer);
  for (Node* child : branch.Children()) PutOnLayer(*child, layer);
}

Camera& SetUpCamera(Node& holder, int layer) {
  auto& camera = holder.Require<Camera>();
  camera.layerMask = 1 << layer | 1 << kLightLayer;
  return camera;
}

void SetInputOn(bool on) {
  TouchFrame::SetAllTouchCanUse(on);
  GameUI::eventSystem().SetEnabled(on);
}

}  // namespace

float SelectMap::YuanJingItem::X() const { return tf->Position().x; }

void SelectMap::YuanJingItem::SetX(float x) const { SetPosX(*tf, x); }

// Life

void SelectMap::OnLoaded() {
  Base::OnLoaded();
  Node& map = node().Child("map");
  left = map.Child("left");
  right = map.Child("right");
  sun = map.Child("tiankong/changeWeather");
  daylight = map.Child("daylight").Require<Light>();
  touch = node().Child("touch").Require<TouchItem>();
  cam1 = SetUpCamera(map.Child("Cam1"), kMapLayer);
  cam2 = SetUpCamera(map.Child("Cam2"), kMapLayer);
  bgCam = SetUpCamera(map.Child("bgCam"), kBackgroundLayer);
  for (Node* piece : map.Child("yuanjing").Children()) {
    yuanjing.push_back({*piece, (piece->Require<SpriteRenderer>().LocalBounds().Width() - kFarOverlap) / 2});
  }
}

void SelectMap::InitAll() {
  Base::InitAll();
  Node& map = node().Child("map");
  PutOnLayer(map, kMapLayer);
  PutOnLayer(map.Child("tiankong"), kBackgroundLayer);
  PutOnLayer(map.Child("yuanjing"), kBackgroundLayer);
  PutOnLayer(daylight->node(), kLightLayer);

  touch->onTouchDown.Add(this, &SelectMap::OnTouchDown);
  touch->onTouchDrag.Add(this, &SelectMap::OnTouchDrag);
  touch->onTouchUp.Add(this, &SelectMap::OnTouchUp);
  touch->onTouchClick.Add(this, &SelectMap::OnTouchClick);
}

void SelectMap::CloseLoading() {
  Base::CloseLoading();
  // A panel that covers the map closes the overlay once more.
  EventManager::UnRegister(EventID::LocateBuilding, this);
  EventManager::Register(EventID::LocateBuilding, this, &SelectMap::LocateBuilding);
}

void SelectMap::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::LocateBuilding, this);
}

// The main camera draws last, and adds only the panels.
void SelectMap::OnEnable() {
  if (const Ref<Camera> main = SceneProperty::MainCam()) main->clears = false;
}

void SelectMap::OnDisable() {
  if (const Ref<Camera> main = SceneProperty::MainCam()) main->clears = true;
}

void SelectMap::SetCamPos() {
  SceneProperty::MoveMainCam(kMainCameraSpot);
  MoveCam(camPosX - CamX());
}

void SelectMap::SaveRoomData_Before() {
  camPosX = CamX();
  camPosY = 0;
}

// Every frame, since the window can change its shape.
void SelectMap::LateUpdate() {
  const Ref<Camera> main = SceneProperty::MainCam();
  cam1->viewport = cam2->viewport = bgCam->viewport = main->viewport;
  touch->node().Require<BoxCollider>().size = 2.f * main->HalfView();
  daylight->intensity = MyGlobalLight::Instance().currentLightIntensity();
  UpdateCam();
}

// Scrolling

float SelectMap::CamX() const { return cam1->node().Position().x; }

float SelectMap::StripWidth() const { return right->Position().x - left->Position().x; }

void SelectMap::MoveCam(float dx) {
  ShiftView(dx, kFarShare);
  UpdateCam();
}

void SelectMap::ShiftView(float dx, float farShare) {
  SetPosX(cam1->node(), CamX() + dx);
  SetPosX(*sun, CamX());
  for (const YuanJingItem& piece : yuanjing) piece.SetX(piece.X() + dx * farShare);
}

void SelectMap::UpdateCam() {
  const float halfW = cam1->HalfView().x, width = StripWidth();
  const float leftX = left->Position().x, rightX = right->Position().x;
  // Once the view has left the strip, it jumps back a whole turn and takes the far view along: nothing is seen to move.
  while (CamX() - halfW >= rightX) ShiftView(-width, 1);
  while (CamX() + halfW <= leftX) ShiftView(width, 1);
  RecycleFarView();

  const bool isPastRight = CamX() + halfW > rightX, isPastLeft = CamX() - halfW < leftX;
  const Vec3 view = cam1->node().Position();
  cam2->SetEnabled(isPastRight || isPastLeft);
  cam2->node().SetPosition(WithX(view, view.x + (isPastRight ? -width : width)));
  bgCam->node().SetPosition(view);
  cam2->size = bgCam->size = cam1->size;
}

void SelectMap::RecycleFarView() {
  const Rect view = cam1->View();
  while (yuanjing.back().Right() < view.max.x) {
    const YuanJingItem piece = yuanjing.front();
    piece.SetX(yuanjing.back().Right() + piece.halfW);
    yuanjing.pop_front();
    yuanjing.push_back(piece);
  }
  while (yuanjing.front().Left() > view.min.x) {
    const YuanJingItem piece = yuanjing.back();
    piece.SetX(yuanjing.front().Left() - piece.halfW);
    yuanjing.pop_back();
    yuanjing.push_front(piece);
  }
}

/// By steps and not to a position, since the camera may jump on the way.
Tween SelectMap::ScrollBy(float distance) {
  tween.Kill();
  return tween = Tweens::Between(*this, 0.f, distance, std::abs(distance) / kScrollSpeed,
                                 [this, gone = 0.f](float now) mutable { MoveCam(now - std::exchange(gone, now)); });
}

// The finger

void SelectMap::OnTouchDown() {
  lastTouchX = touch->startTouchPos_W.x;
  speed = 0;
  tween.Kill();
}

void SelectMap::OnTouchDrag() {
  const float step = touch->touchPos_W.x - std::exchange(lastTouchX, touch->touchPos_W.x);
  // A screen reports the lifting of a finger where it last saw it, which does not mean that it had stopped.
  const Touch* finger = Touches::Find(touch->fingerId);
  if (step == 0 && finger && finger->IsOver()) return;
  speed = step;
  MoveCam(-speed);
}

void SelectMap::OnTouchUp() {
  if (speed != 0) ScrollBy(-speed * kFlingSteps);
}

void SelectMap::OnTouchClick() {
  if (!TapThrough(*cam1) && cam2->Enabled()) TapThrough(*cam2);
}

bool SelectMap::TapThrough(const Camera& camera) {
  const Vec3 point = camera.ScreenToWorld(touch->startTouchPos);
  for (const Ref<ITouchItem>& hit : TouchFrame::ItemsAt(SceneProperty::MainCam()->WorldToScreen(point))) {
    if (!hit.Is<MyCollButton>() || !hit->canTouch || !hit->canClick) continue;
    hit->startTouchPos_W = hit->touchPos_W = point;
    hit->onTouchClick();
    return true;
  }
  return false;
}

// Going into a building

void SelectMap::LocateBuilding(const Args& args) {
  TouchFrame::ForceUpAllFinger();
  SetInputOn(false);
  StartRoutine(FlyInto(args.Get<Ref<Collider>>(0)->Bounds().Center(), args.Get<RoomNameType>(1)));
}

Task SelectMap::FlyInto(Vec2 centre, RoomNameType place) {
  co_await ScrollBy(centre.x - CamX()).SetEase(Ease::Linear);
  Tweens::MoveY(cam1->node(), centre.y, kZoomSeconds);
  co_await Tweens::Between(*this, cam1->size, kZoomedSize, kZoomSeconds, [this](float size) { cam1->size = size; });
  SetInputOn(true);
  DontDestory::LoadScene(place, true);
}

}  // namespace tt
