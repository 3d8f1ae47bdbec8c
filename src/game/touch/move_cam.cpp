/*
 * Moves and sizes the main camera in answer to touches, place events and direct calls. A finger
 * accepted by TouchDown is followed by Update through Pan until ForceTouchUp lets it go and
 * chooses between springing back, gliding and merely settling. The limits are worked out from the
 * place's markers, its path and the current view size at each use, so a change of zoom or covered
 * width counts from the next use on. A pinch takes over from panning: it switches panning and item
 * touches off, and EndPinch hands control back.
 */
#include "game/touch/move_cam.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/device/touches.h"
#include "engine/render/camera.h"
#include "game/core/config/place_configs.h"
#include "game/core/events/event_manager.h"
#include "game/goods/drawer.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/touch/touch_item.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(MoveCam);

namespace {

using SceneProperty::camPos;
using SceneProperty::HalfScreenHeight_World;
using SceneProperty::HalfScreenWidth_World;
using SceneProperty::MainCam;

/// The share of the finger's movement that the camera follows just beyond an end.
constexpr float kBandGive = 0.1f;
constexpr float kSpringSeconds = 0.2f;
/// A glide covers as much as the finger would have in this many more frames.
constexpr float kFlingFrames = 8;
constexpr float kFlingSpeed = 20;
/// How far two fingers spread to zoom through the whole range.
constexpr float kPinchPixels = 500;
constexpr float kZoomSeconds = 0.5f;
constexpr float kWheelStep = 0.1f;
constexpr float kTolerance = 1e-4f;

bool IsOnHub() { return MyGlobal::activeRoomType() == RoomNameType::SelectRoom; }

void SetCameraY(float y) { SceneProperty::MoveMainCam({camPos().x, y, camPos().z}); }

// Closing the drawer, or having none, gives 0, which puts baseCamY back to its resting value.
float DrawerLift(const Args& args, Ref<Node> drawerNode) {
  const Ref<IDrawer> drawer = drawerNode ? drawerNode->Get<IDrawer>() : nullptr;
  return args.Get<bool>(0) && drawer ? drawer->CamMoveY() : 0;
}

}  // namespace

void MoveCam::OnCreate() {
  EventManager::Register(EventID::OnLoadingSaveDataDone, this, &MoveCam::OnPlaceLeft);
  EventManager::Register(EventID::ApplyRoomData_Done, this, &MoveCam::OnPlaceBuilt);
  EventManager::Register(EventID::UpdateCamInfo, this,
                         [this] { InitCamScaleInfo(kDefaultSize, kDefaultSize, kDefaultSize, false); });
  EventManager::Register(EventID::onOpenCloseRenBan, this,
                         [this](const Args& args) { baseCamY = DrawerLift(args, ActivePlace::Get().drawer); });
  EventManager::Register(EventID::onOpenCloseBagBan, this,
                         [this](const Args& args) { baseCamY = DrawerLift(args, ActivePlace::Get().bagDrawer); });
  EventManager::Register(EventID::ShowAddFurnBtn, this, [this] { addRoom.ShowHideAddFurnPanel(); });
}

// Coming after TouchFrame lets a frame's presses and releases reach this camera before it pans.
int MoveCam::UpdateOrder() const { return TouchFrame::kUpdateOrder + 1; }

void MoveCam::OnPlaceLeft() {
  SetCanUse(false);
  // SetCanUse(false) can itself start a spring back through ForceTouchUp, so the tween is killed
  // after it, or it would go on moving the camera.
  camTween.Kill();
  SetCameraY(0);
}

void MoveCam::OnPlaceBuilt() {
  const Ref<Node> place = MyGlobal::activeRoom_Tf();
  if (!place) return;
  // A place without a "CamPath" passes null here, which also clears the points of the place
  // before.
  SetCamPath(place->Find("CamPath"));
  SetCanUse(true);
}

void MoveCam::Update() {
  if (IsOnHub()) {
    addRoom.Update();
  } else {
    maxX = 0;
  }
  // Pinching goes first: when it begins it releases the panning finger, so the same frame does not
  // pan as well.
  if (canDoubleFinger) UpdatePinch();
  if (fingerID == kNoFinger) return;

  const Touch* touch = Touches::Find(fingerID);
  const std::optional<Span> span = RestingSpan();
  // A finger that has vanished without a TouchUp ends the pan here, as does the loss of the
  // place's markers.
  if (!touch || touch->IsOver() || !span) {
    ForceTouchUp(true);
  } else if (canUse) {
    Pan(*touch, *span);
  }
}

// Panning

void MoveCam::SetCanUse(bool can) {
  canUse = can && MyGlobal::Instance().leftRange;
  if (!canUse) ForceTouchUp(false);
}

void MoveCam::TouchDown(const Touch& touch) {
  // A second finger cannot take over a running pan. A finger ID left over while TouchFrame counts
  // no fingers does not block a new one.
  if (!canUse || (fingerID != kNoFinger && TouchFrame::fingerCount() > 0) || !IsPlaceWiderThanScreen()) return;
  if (!ignoreUI && IsPointerHitUI(touch.position)) return;
  fingerID = touch.fingerId;
  camTween.Kill();
  lastRefTouchPos = panStartPos = touch.position;
  disBetweenFrame = 0;
}

void MoveCam::Pan(const Touch& touch, Span span) {
  // Both points are converted with the camera where it is now, so its own movement since the last
  // frame does not count as the finger's.
  const Vec2 moved = Vec2(MainCam()->ScreenToWorld(touch.position) - MainCam()->ScreenToWorld(lastRefTouchPos));
  const float travel = moved.x;
  const float x = Clamp(camPos().x - travel * moveScale, span.min - smothDis, span.max + smothDis);

  // A resting finger changes nothing, or a jerky pull would go through the band at full speed.
  if (travel != 0) {
    // Only a pull further outwards is slowed; turning back gives a negative value and full speed.
    // With smothDis 1, being 0.5 beyond the end gives 0.1 / 1.5, about 0.07 of the finger's
    // movement, from the next frame on.
    const float pulledBeyond = travel > 0 ? span.min - x : x - span.max;
    moveScale = pulledBeyond > 0 ? kBandGive / (pulledBeyond + smothDis) : 1;
  }

  const float y = PansUpAndDown() ? Clamp(camPos().y - moved.y, downMax(), upMax()) : GetYPosInLine();
  SceneProperty::MoveMainCam({x, y, camPos().z});
  disBetweenFrame = travel;
  lastRefTouchPos = touch.position;
}

void MoveCam::TouchUp(const Touch& touch) {
  if (!canUse || touch.fingerId != fingerID) return;
  constexpr float kTapPixels = 30;
  // This has to come before ForceTouchUp, which may start moving the camera.
  if (IsOnHub() && glm::distance(touch.position, panStartPos) < kTapPixels) addRoom.TouchClick();
  ForceTouchUp(true);
}

// Safe to call with no finger down: the state is reset either way, but only a pan or a running
// tween can lead to a spring back, and only a pan to a glide. A camera beyond its span springs
// back even when `withAnim` is false.
void MoveCam::ForceTouchUp(bool withAnim) {
  const bool wasPanning = std::exchange(fingerID, kNoFinger) != kNoFinger;
  const bool wasMoving = wasPanning || camTween.IsAlive();
  const float travel = std::exchange(disBetweenFrame, 0);
  moveScale = 1;
  camTween.Kill();

  const std::optional<Span> span = RestingSpan();
  if (!span) return;
  const float restX = Clamp(camPos().x, span->min, span->max);
  if (wasMoving && restX != camPos().x) {
    HuiTan(restX);
  } else if (wasPanning && withAnim && travel != 0) {
    Fling(travel, *span);
  } else if (canDoubleFinger) {
    LimitCamFun();
  } else {
    SetCameraY(GetYPosInLine());
  }
}

void MoveCam::Fling(float travel, Span span) {
  // The camera moves against the finger: a last travel of 0.5 aims 4 units to the left, which
  // takes 4 / 20 = 0.2 seconds. Clamping the target keeps a glide from ending beyond the span.
  const float target = Clamp(camPos().x - kFlingFrames * travel, span.min, span.max);
  camTween = SlideTo(target, std::abs(camPos().x - target) / kFlingSpeed);
}

void MoveCam::HuiTan(float restX) { camTween = SlideTo(restX, kSpringSeconds); }

Tween MoveCam::SlideTo(float worldX, float seconds) {
  return Tweens::Between(*this, camPos().x, worldX, seconds, [this](float x) { PlaceAtX(x); });
}

Tween MoveCam::Move2X(float worldX, float time, Action OnComplete) {
  camTween.Kill();
  Tween slide = SlideTo(worldX, time).SetEase(Ease::Linear);
  if (OnComplete) slide.OnComplete(this, std::move(OnComplete));
  // The slide is not kept in camTween, so a later touch does not stop it; the caller has to,
  // through the returned tween.
  return slide;
}

// The x is taken as it is, so callers that must stay inside the place clamp it first.
void MoveCam::PlaceAtX(float worldX) { SceneProperty::MoveMainCam({worldX, GetYPosInLine(worldX), camPos().z}); }

void MoveCam::PlaceAtY(float worldY) {
  if (PansUpAndDown()) SetCameraY(Clamp(worldY, downMax(), upMax()));
}

// The place's shape

void MoveCam::SetCamPath(Ref<Node> root) {
  camPath = root;
  camPathPoints = root ? root->CopyOfChildren() : std::vector<Ref<Node>>();
}

// Walks the points from left to right and blends between the two around `x`. Points at (0, 0) and
// (10, 4) give 2 at x = 5, 0 at x = -3 and 4 at x = 12. Points that are gone are skipped, and with
// none left the result is empty.
std::optional<float> MoveCam::PathHeight(float x) const {
  std::optional<Vec3> before;
  for (const Ref<Node>& point : camPathPoints) {
    if (!point) continue;
    const Vec3 at = point->Position();
    if (x <= at.x) return before ? Lerp(before->y, at.y, InverseLerp(before->x, at.x, x)) : at.y;
    before = at;
  }
  return before ? std::optional(before->y) : std::nullopt;
}

bool MoveCam::PansUpAndDown() const {
  return camPathPoints.empty() && GetRoomHalfHeight() > HalfScreenHeight_World() + kTolerance;
}

float MoveCam::GetYPosInLine() const { return GetYPosInLine(camPos().x); }
float MoveCam::GetYPosInLine(float camPosX_W) const { return PathHeight(camPosX_W).value_or(camPos().y); }
float MoveCam::GetRoomCenterY() const { return GetRoomCenterY(camPos().x); }

float MoveCam::GetRoomCenterY(float camPosX_W) const {
  const Ref<Node> center = MyGlobal::Instance().centerPoint;
  return PathHeight(camPosX_W).value_or(center ? center->Position().y : 0);
}

float MoveCam::GetRoomHalfHeight() { return GetRoomHalfHeight(MyGlobal::activeRoomType()); }

float MoveCam::GetRoomHalfHeight(RoomNameType theRoom) {
  const RoomPropertyConfigModel* row = RoomPropertyConfigModel::Of(theRoom);
  return row ? row->roomHalfHeight : kDefaultSize;
}

// With a room half height of 8, a size of 5.4 and the center at 0, the limits are 2.6 and -2.6. In
// a room lower than the view they would cross, so PansUpAndDown is checked before clamping to
// them.
float MoveCam::upMax() const { return baseCamY + GetRoomCenterY() + GetRoomHalfHeight() - HalfScreenHeight_World(); }
float MoveCam::downMax() const { return baseCamY + GetRoomCenterY() - GetRoomHalfHeight() + HalfScreenHeight_World(); }

std::optional<MoveCam::Span> MoveCam::RestingSpan() const {
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  if (!ends) return {};
  const float min = ends->left + HalfScreenWidth_World();
  const float right = ends->right + (IsOnHub() ? maxX : 0) + coveredAtRight;
  // Ends at -20 and 20 with a half width of 10 give -10 to 10. In a place narrower than the view
  // both limits become the left one, so min never exceeds max.
  return Span{min, std::max(min, right - HalfScreenWidth_World())};
}

float MoveCam::GetClampXFun(float xNum) {
  std::optional<PlaceEnds> ends = MyGlobal::Ends();
  if (!ends) return xNum;
  // `ends` is a local copy, so the widening lasts for this call only.
  ends->right += Instance().coveredAtRight;
  return ends->Fit(xNum, HalfScreenWidth_World());
}

float MoveCam::CameraMaxX() const {
  const std::optional<Span> span = RestingSpan();
  return span ? span->max : camPos().x;
}

bool MoveCam::IsPlaceWiderThanScreen() {
  const std::optional<PlaceEnds> ends = MyGlobal::Ends();
  // A place exactly as wide as the screen counts too, so it can still be pulled into the soft
  // band.
  return ends && ends->right + Instance().coveredAtRight - ends->left >= 2 * HalfScreenWidth_World() - kTolerance;
}

void MoveCam::LimitCamFun() {
  if (const std::optional<Span> span = RestingSpan()) {
    SceneProperty::MoveMainCam({Clamp(camPos().x, span->min, span->max), camPos().y, camPos().z});
  }
}

// Zooming

void MoveCam::InitCamScaleInfo(float min, float max, float curSize, bool canDF) {
  // Without `canDF`, `min` and `max` are ignored and the earlier zoom range stays.
  canDoubleFinger = canDF;
  if (canDF) {
    curMinSize = min;
    curMaxSize = max;
    if (const std::optional<PlaceEnds> ends = MyGlobal::Ends()) {
      constexpr float kMargin = 0.1f;
      const float halfWidth = std::abs(IsOnHub() ? ends->left : ends->right - ends->left) / 2;
      // Dividing by the aspect turns a half width into a size. A place 40 wide at an aspect of 2
      // allows 20 / 2 - 0.1 = 9.9, so the view stays just narrower than the place.
      const float widest = halfWidth / MainCam()->Aspect() - kMargin;
      curMaxSize = std::min(curMaxSize, widest);
      curSize = std::min(curSize, widest);
    }
    // The range must be final by now, since scaleNum is the size's position within it.
    UpdateScaleNumFun(curSize);
  }
  ChangeCamSize(curSize);
  LimitCamFun();
}

void MoveCam::ChangeCamSize(float camSize) {
  MainCam()->size = camSize;
  if (const Ref<Camera> ui = SceneProperty::uiCam()) ui->size = camSize;
}

void MoveCam::UpdateCamFun() {
  ChangeCamSize(Clamp(MainCam()->size, curMinSize, curMaxSize));
  LimitCamFun();
}

void MoveCam::SetSizeToMin() {
  scaleNum = 0;
  ChangeCamSize(curMinSize);
}

void MoveCam::DoTweenToMin() {
  // scaleNum drops to 0 at once, while the size takes kZoomSeconds to follow.
  scaleNum = 0;
  Tweens::Between(*this, MainCam()->size, curMinSize, kZoomSeconds, [](float size) { MainCam()->size = size; });
}

void MoveCam::DragMove() {
  ChangeCamSize(Lerp(curMinSize, curMaxSize, scaleNum));
  LimitCamFun();
}

float MoveCam::FishBusCamSize() {
  constexpr float kOnNarrowScreens = 10.5f, kOnWideScreens = 8;
  // The tolerance keeps a 16:9 screen on the wide side despite rounding; a 4:3 screen gets 10.5.
  return Screen::Aspect() < 16.f / 9 - kTolerance ? kOnNarrowScreens : kOnWideScreens;
}

void MoveCam::HandleMouseScrollWheel(float distance) {
  if (distance != 0) ChangeCamSize(Clamp(MainCam()->size - kWheelStep * distance, curMinSize, curMaxSize));
}

void MoveCam::UpdatePinch() {
  const std::optional<Touches::Pinch> pinch = Touches::FindPinch();
  if (!pinch) {
    if (isScaled) EndPinch();
    return;
  }
  if (!isScaled) {
    const auto isCarried = [](const Ref<ITouchItem>& item) { return item.Is<TouchItem>(); };
    // A pinch cannot begin while a TouchItem is held, so a second finger does not zoom in the
    // middle of a drag.
    if (!isCanScaleUse || std::ranges::any_of(TouchFrame::Instance().pressedTouchItems, isCarried)) return;
    isScaled = true;
    SetCanUse(false);
    // Not SetAllTouchCanUse, which would switch off pinching too.
    TouchFrame::Instance().allTouchCanUse = false;
    TouchFrame::ForceUpAllFinger();
  } else if (!isCanScaleUse) {
    return EndPinch();
  }
  // Spreading the fingers lowers scaleNum and so zooms in: 250 pixels further apart take off 0.5.
  SetScaleNum(scaleNum + (pinch->before - pinch->now) / kPinchPixels);
  DragMove();
}

void MoveCam::EndPinch() {
  isScaled = false;
  SetCanUse(true);
  // If the pinch ended because scaling was switched off, item touches stay off with it.
  TouchFrame::Instance().allTouchCanUse = isCanScaleUse;
  LimitCamFun();
}

}  // namespace tt
