/*
 * Drives the perspective camera on its node, by the player's touches and wheel or by scripted
 * flights. While CanUse is true, Update turns input into a pivot, m_CameraOffset, and a distance
 * from it, and LateUpdate places the node from those two. Flights tween the node itself, and then
 * set distance and position and have DerivePivot work out the matching pivot before control
 * returns. The end of loading and the hiding of a panel both lead to AfterLoading, which starts
 * the first show once no panel is open.
 */
#include "game/places/hub3d/old_cam_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/mouse.h"
#include "engine/device/touches.h"
#include "engine/render/perspective_camera.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/event_system.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/shell/game_ui.h"
#include "game/touch/touch_frame.h"
#include "game/touch/ui_hit.h"

namespace tt {

DEFINE_TYPE(Se_OldCamCtrl);

// Static, so it names the camera of whichever instance ran InitAll last.
Ref<PerspectiveCamera> Se_OldCamCtrl::m_Camera;

namespace {

/// Where a restored camera stands from its pivot.
constexpr float kRestoredDistance = -27.7f;
constexpr float kShowDelay = 1;
constexpr float kDeliverySeconds = 0.5f;
constexpr int kDeliveryEffect = 2013;

/// The town's check for a new building's effect, which this game never has waiting.
bool NewRoomEffectPending() { return false; }

}  // namespace

void Se_OldCamCtrl::InitAll() {
  Base::InitAll();
  m_Camera = node().Get<PerspectiveCamera>();
  if (!m_Camera) throw Error("it moves the perspective camera on its node, and there is none");
  if (songjiaju) songjiaju->node().SetActive(false);
  CanUse = true;
  const bool shown = DontDestory::Instance().isHadShowSelect;
  distance = shown ? startDis : firstStartDis;
  node().SetLocalPosition(shown ? startPos : firstStartPos);
  DerivePivot();
  EventManager::Register(EventID::CloseLoading, this, &Se_OldCamCtrl::CloseLoadingCallBack);
  EventManager::Register(EventID::Init_Done, this, &Se_OldCamCtrl::Init_Done);
  GameUI::Instance().onHideUI.Add(this, &Se_OldCamCtrl::OnHideUI);
}

// The event system and the touch switch outlive this component, so they are turned on again here
// in case a show is cut off, or ends in a scene change as FlyHome does.
void Se_OldCamCtrl::OnDestroy() {
  GameUI::eventSystem().SetEnabled(true);
  TouchFrame::SetAllTouchCanUse(true);
  flight.Kill();
  if (songjiaju) Tweens::Kill(songjiaju->node());
}

// The inverse of PlaceCamera, for use after both the position and the distance are set. A camera
// at z = -20 that looks along +z with a distance of 20 gets its pivot at z = 0, and PlaceCamera
// then puts it back at -20.
void Se_OldCamCtrl::DerivePivot() { m_CameraOffset = node().LocalPosition() + distance * m_Camera->Forward(); }

void Se_OldCamCtrl::PlaceCamera() { node().SetLocalPosition(m_CameraOffset - distance * m_Camera->Forward()); }

void Se_OldCamCtrl::Init_Done() {
  const Vec3 restore = DontDestory::Instance().camLPos;
  // A zero position counts as nothing to restore, and the placing from InitAll stands.
  if (restore == Vec3(0)) return;
  distance = kRestoredDistance;
  node().SetLocalPosition(restore);
  DerivePivot();
}

// Touch

void Se_OldCamCtrl::Update() {
  if (!CanUse) return;
  HandleTouches();
  HandleWheel();
}

void Se_OldCamCtrl::HandleTouches() {
  const std::span<const Touch> touches = Touches::All();
  for (size_t i = 0; i < touches.size(); ++i) {
    if (touches[i].phase != TouchPhase::Began) continue;
    if (fingerHitUIList.size() < touches.size()) fingerHitUIList.resize(touches.size(), false);
    fingerHitUIList[i] = IsPointerHitUI(touches[i].position);
  }
  // Whether a finger is free is settled when it comes down, so one that began on a panel does not
  // move the camera after sliding off it. A slot without an entry counts as not free.
  const auto beganFree = [&](size_t i) { return fingerHitUIList.size() > i && !fingerHitUIList[i]; };

  if (touches.size() == 1 && beganFree(0)) {
    const Touch& touch = touches[0];
    // A finger left over from a pinch pans from where it is now, so the view does not jump.
    if (touch.phase == TouchPhase::Began || !m_IsSingleFinger) lastSingleTouchPosition = touch.position;
    if (touch.phase == TouchPhase::Moved) MoveCamera(touch.position);
  } else if (touches.size() >= 2 && beganFree(0) && beganFree(1)) {
    // The flag is still up in the first frame of a pinch. Taking the present positions then makes
    // the first spread 0, so the view does not jump.
    if (m_IsSingleFinger) oldPosition1 = touches[0].position, oldPosition2 = touches[1].position;
    if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved) ScaleCamera();
    m_IsSingleFinger = false;
    return;
  }
  m_IsSingleFinger = true;
}

void Se_OldCamCtrl::HandleWheel() {
  // Taken and zeroed before the check, so that notches turned while a finger is down are dropped
  // and not applied later.
  const float notches = std::exchange(Mouse::wheel, 0.f);
  if (notches == 0 || Touches::Count() > 0) return;
  // Away from her is spreading two fingers: nearer.
  distance = std::clamp(distance - notches * wheelStep * scaleFactor * Time::Delta(), minDistance, maxDistance);
}

void Se_OldCamCtrl::MoveCamera(Vec2 screenPoint) {
  // Points a unit behind the camera are mirrored through it, so the ground follows the finger.
  const Vec3 from = m_Camera->ScreenToWorld({lastSingleTouchPosition, -1});
  const Vec3 to = m_Camera->ScreenToWorld({screenPoint, -1});
  // The two points lie one unit from the camera, so their gap is scaled by the height to reach the
  // ground: at height 30, a gap of 0.1 shifts the pivot by 3.
  const float height = node().LocalPosition().y;
  m_CameraOffset.x = std::clamp(m_CameraOffset.x + (to.x - from.x) * height, xMin, xMax);
  m_CameraOffset.z = std::clamp(m_CameraOffset.z + (to.z - from.z) * height, zMin, zMax);
  lastSingleTouchPosition = screenPoint;
}

void Se_OldCamCtrl::ScaleCamera() {
  const std::span<const Touch> touches = Touches::All();
  const Vec2 now1 = touches[0].position, now2 = touches[1].position;
  // Positive when the fingers part: from 200 to 260 pixels gives 60, which shortens the distance
  // and brings the camera nearer.
  const float spread = glm::distance(now1, now2) - glm::distance(oldPosition1, oldPosition2);
  distance = std::clamp(distance - spread * scaleFactor * Time::Delta(), minDistance, maxDistance);
  oldPosition1 = now1, oldPosition2 = now2;
}

void Se_OldCamCtrl::LateUpdate() {
  // With CanUse off the node is left alone, since placing it from the pivot would undo each step
  // of a flight's tween.
  if (CanUse) PlaceCamera();
}

// Shows

void Se_OldCamCtrl::SetInputOn(bool on) {
  GameUI::eventSystem().SetEnabled(on);
  TouchFrame::SetAllTouchCanUse(on);
}

// Seconds grow with the distance, so long and short flights have the same average speed: at a
// moveSpeed of 0.05, 40 units take 2 seconds.
float Se_OldCamCtrl::FlightTo(Vec3 point) const { return glm::distance(point, node().LocalPosition()) * moveSpeed; }

void Se_OldCamCtrl::CloseLoadingCallBack() {
  if (!DontDestory::Instance().isHadShowSelect) {
    // Switched off here and not only in FirstShow, because an open panel can hold the show back,
    // and the camera has to wait at startPos until then.
    CanUse = false;
    node().SetLocalPosition(startPos);
  }
  AfterLoading();
}

void Se_OldCamCtrl::OnHideUI(UIBase&) { AfterLoading(); }

void Se_OldCamCtrl::AfterLoading() {
  if (!GameUI::uiIns_List().empty()) return;
  if (!DontDestory::Instance().isHadShowSelect) {
    ShowFirstCamAnima();
  } else if (NewRoomEffectPending()) {
    MoveToStartPos();
  }
}

void Se_OldCamCtrl::ShowFirstCamAnima() { StartRoutine(FirstShow()); }

Task Se_OldCamCtrl::FirstShow() {
  SetInputOn(false);
  CanUse = false;
  flight.Kill();
  node().SetLocalPosition(startPos);
  flight = Tweens::LocalMove(node(), firstEndPos, FlightTo(firstEndPos)).SetDelay(kShowDelay).SetEase(Ease::InOutSine);
  co_await flight;
  DontDestory::Instance().isHadShowSelect = true;
  SaveManager::SaveMyDataInfo();
  distance = firstEndDis;
  node().SetLocalPosition(firstEndPos);
  // Must come before CanUse is set, or the next LateUpdate would throw the camera back to the
  // pivot it had before the flight.
  DerivePivot();
  if (NewRoomEffectPending()) {
    MoveToStartPos();
    co_return;
  }
  SetInputOn(true);
  CanUse = true;
}

void Se_OldCamCtrl::ShowHomeCamAnima() { StartRoutine(FlyHome()); }

Task Se_OldCamCtrl::FlyHome() {
  Log::Info("新手引导---->直接进入家里");
  SetInputOn(false);
  CanUse = false;
  flight.Kill();
  node().SetLocalPosition(startPos);
  // The same point as the first show's end, as the older town had it.
  const Vec3 home{51, 12, 29.2f};
  flight = Tweens::LocalMove(node(), home, FlightTo(home)).SetDelay(kShowDelay).SetEase(Ease::InOutSine);
  co_await flight;
  SaveManager::SaveMyDataInfo();
  distance = firstEndDis;
  node().SetLocalPosition(home);
  DerivePivot();
  DontDestory::LoadScene(RoomNameType::Furn_Home, true, "");
}

void Se_OldCamCtrl::MoveToStartPos() { StartRoutine(BackToRest(true)); }

void Se_OldCamCtrl::GoToStartPos() {
  flight.Kill();
  StartRoutine(BackToRest(false));
}

// With switchOff false, input and CanUse stay as they are during the flight; either way both are
// on at the end.
Task Se_OldCamCtrl::BackToRest(bool switchOff) {
  if (switchOff) {
    CanUse = false;
    SetInputOn(false);
  }
  flight = Tweens::LocalMove(node(), startPos, FlightTo(startPos));
  co_await flight;
  distance = startDis;
  node().SetLocalPosition(startPos);
  DerivePivot();
  SetInputOn(true);
  CanUse = true;
}

void Se_OldCamCtrl::ShowSongJiaJuFun() {
  if (!songjiaju) throw Error("it has no delivery figure");
  StartRoutine(DeliverFurniture());
}

Task Se_OldCamCtrl::DeliverFurniture() {
  Node& van = songjiaju->node();
  songjiaju->Loop("moren");
  van.SetLocalPosition(jiaJuStartPos);
  van.SetActive(true);
  co_await Tweens::LocalMove(van, jiaJuEndPos, kDeliverySeconds);
  co_await songjiaju->Play("kai");
  SpawnManager::CreatEffect(EffectBaseIdType(kDeliveryEffect), node().Parent(), van.Position(), van.Angles());
  van.SetActive(false);
  flight.Kill();
  co_await BackToRest(false);
}

// While CanUse is off the request is dropped, and its callback is not called.
void Se_OldCamCtrl::InRoomShow(Vec3 start, Vec3 end, Action callback) {
  if (!CanUse) return;
  StartRoutine(ShowRoom(start, end, std::move(callback)));
}

Task Se_OldCamCtrl::ShowRoom(Vec3 start, Vec3 end, Action callback) {
  CanUse = false;
  flight.Kill();
  flight = Tweens::LocalMove(node(), start, FlightTo(start));
  co_await flight;
  const float onward = FlightTo(end);
  // Runs between the two flights, with the camera at start; the time for the second has already
  // been measured from there.
  if (callback) callback();
  flight = Tweens::LocalMove(node(), end, onward).SetEase(Ease::OutQuad);
}

}  // namespace tt
