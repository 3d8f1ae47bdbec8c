/*
 * Drives a cable car and its riders between a top and a bottom station, with the camera following.
 * A tap on the button locks the riders in and starts a tween on a carrier node, under which the
 * car hangs for the ride; the update handler turns the shell and moves the view. On completion the
 * car is put under its new station, its partner appears at the other one, and touch comes back.
 * `isInTop` links it all: it is what gets saved, it places both cars, and it picks the direction
 * of the next drive.
 */
#include "game/places/hai_di/conch_car.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "game/characters/baby.h"
#include "game/core/active_place.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound.h"
#include "game/core/dont_destory.h"
#include "game/core/enums/sound_type.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/places/hai_di/hai_di.h"
#include "game/places/hai_di/seabed_props.h"
#include "game/props/home/beds.h"
#include "game/services/analytics.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(HD_ConchSeat);
DEFINE_TYPE(HD_ConchCarSaveData);
DEFINE_TYPE(HD_ConchCar);

bool HD_ConchSeat::CanInVessel(Goods& goods) { return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods); }

namespace {

constexpr const char* kIdleAnim = "moren";
constexpr const char* kDriveAnim = "dian";
constexpr const char* kBookPiece = "HaiDiPiece7";
/// How far the camera may lag behind the car, for each unit that the place's root stands off its origin.
constexpr float kCamLagPerRootX = 1.7f;

/// Riders show only through the car's window, so that they sit inside the shell.
void MaskRider(Goods& goods, bool masked) {
  // Other goods on the seat keep the mask setting they have.
  if (goods.IsCharacter())
    TevHo_Bed::ChangeMask(goods.node(), masked ? MaskInteraction::VisibleInsideMask : MaskInteraction::None);
}

}  // namespace

void HD_ConchCar::InitAll() {
  Base::InitAll();
  baseTf = node().Find("base");
  topPoint = node().Find("topPoint");
  if (const Ref<Node> seat = node().Find("vessel")) chairVessel = seat->Get<Vessel>();
  if (const Ref<Node> button = node().FindDeep("driveBtn")) {
    driveBtn = button->Get<MyCollButton>();
    clickHint = button->Find("ClickHint");
  }
  // A skeleton already set on the component is kept; the search only fills in for an empty one.
  if (!skAnim && baseTf) skAnim = baseTf->GetBelow<Skeleton>(Search::All);
  // Stations and the carrier become the car's parent later, so the first one is kept for
  // OnSaveRoomData_Before to restore.
  defPar = node().Parent();
  EventManager::Register(EventID::SaveRoomData_Before, this, &HD_ConchCar::OnSaveRoomData_Before);
  EventManager::Register(EventID::Init_Done, this, &HD_ConchCar::OnInit_Done);
  if (driveBtn) driveBtn->onTouchClick.Add(this, &HD_ConchCar::OnDriveBtnClick);
  if (chairVessel) {
    chairVessel->onChildAdded.Add(this, &HD_ConchCar::OnChildAdded);
    chairVessel->onChildAddedFin.Add(this, &HD_ConchCar::OnChairAddFin);
    chairVessel->onChildRemoved.Add(this, &HD_ConchCar::OnChairRemoved);
  }
  if (clickHint) clickHint->SetActive(false);
  if (ps) ps->SetActive(false);
  DrawCable();
}

void HD_ConchCar::OnDele() {
  Base::OnDele();
  EventManager::UnRegister(EventID::SaveRoomData_Before, this);
  EventManager::UnRegister(EventID::Init_Done, this);
  // The hum loops, so it would play on after the car is gone.
  Hum(false);
}

// The cable runs where the car will: along the same smooth way through the path's points.
void HD_ConchCar::DrawCable() {
  if (!tweenPath || !tweenPath->Parent()) return;
  // The line is looked for beside the carrier, below their common parent, since the waypoints are
  // given in that parent's space.
  const Ref<LineRenderer> cable = tweenPath->Parent()->GetBelow<LineRenderer>(Search::All);
  if (!cable) return;
  cable->points.clear();
  for (const Vec3& point : Tweens::Smoothed(waypoints)) cable->points.emplace_back(point.x, point.y);
}

void HD_ConchCar::Init_DoneData() {
  Base::Init_DoneData();
  if (tweenPath) tweenPath->SetActive(true);
  SetCarPosition(node(), isInTop);
  if (otherCar) SetCarPosition(*otherCar, !isInTop);
  if (skAnim && skAnim->HasAnimation(kIdleAnim)) skAnim->Loop(kIdleAnim);
}

void HD_ConchCar::SetCarPosition(Node& car, bool isTop) {
  // Only this car may write isInTop. The partner is placed with the opposite value, and storing
  // that would turn the saved station round.
  if (&car == &node()) isInTop = isTop;
  const Ref<Node> station = isTop ? topCarPar : bottomCarPar;
  if (station) {
    car.SetParent(station);
    car.SetLocalPosition(Vec3(0));
  }
  // The shell faces down the cable at the top, and up it at the bottom.
  if (const Ref<Node> base = car.Find("base")) SetLocalScaleX(*base, isTop ? 1.f : -1.f);
  // PlayDrive hides the partner for the ride; this brings it back into view at its station.
  car.SetActive(true);
}

void HD_ConchCar::OnInit_Done() {
  // A root at x 2 lets the camera lag 3.4 units behind the car; without an active room there is no
  // lag.
  camOffsetY = MyGlobal::activeRoom_Tf() ? kCamLagPerRootX * MyGlobal::activeRoom_Tf()->LocalPosition().x : 0;
  ShowHint();
  if (!chairVessel) return;
  // Whoever already sits in the car is masked here, by the same handler that serves new riders.
  for (const Ref<Goods>& rider : chairVessel->GoodsInside()) OnChildAdded(*rider);
}

void HD_ConchCar::ShowHint() {
  if (clickHint) clickHint->SetActive(chairVessel && !chairVessel->childGoodss.empty());
}

void HD_ConchCar::OnChildAdded(Goods& goods) { MaskRider(goods, true); }

void HD_ConchCar::OnChairAddFin(Goods&) {
  MyFlurry::LogEvent("海底海螺车放人的次数");
  ShowHint();
}

// The glow goes out with the last rider, whether or not the seat still lists her.
void HD_ConchCar::OnChairRemoved(Goods& goods) {
  const bool othersAboard =
      chairVessel && std::ranges::any_of(chairVessel->childGoodss,
                                         [&goods](const Ref<Goods>& rider) { return rider && rider.get() != &goods; });
  if (clickHint && !othersAboard) clickHint->SetActive(false);
  // Done even when others stay aboard, or she would be cut off by the window's mask outside the
  // car.
  MaskRider(goods, false);
}

void HD_ConchCar::SetRidersFree(bool free) {
  if (!chairVessel) return;
  // Both sides are closed: riders cannot be picked up, and the seat itself is out of use during
  // the ride.
  for (const Ref<Goods>& rider : chairVessel->GoodsInside()) rider->canTouch = free;
  chairVessel->SetVesselCanUse(free);
}

void HD_ConchCar::OnDriveBtnClick() {
  // A tap during a ride, or with nobody aboard, does nothing.
  if (IsDriving() || !chairVessel || chairVessel->childGoodss.empty()) return;
  SetRidersFree(false);
  DontDestory::CollectFurniturePiece(kBookPiece, node().Position());
  PlayDrive(isInTop);
  if (clickHint) clickHint->SetActive(false);
}

void HD_ConchCar::Hum(bool on) {
  // The old hum is stopped before its id is overwritten, as it could not be reached afterwards. An
  // id of 0 stands for no hum.
  if (humId != 0) StopSound(humId);
  humId = on ? AudioManager::Instance().PlaySound(SoundType::hum, true) : 0;
}

void HD_ConchCar::PlayDrive(bool isToBottom) {
  if (!tweenPath || waypoints.size() < 2) return;
  MyFlurry::LogEvent("海底海螺车行驶的次数");
  // Set to the destination from the start, so that the end of the ride only has to read it.
  // drivingDown keeps the direction for the camera meanwhile.
  isInTop = !isToBottom;
  drivingDown = isToBottom;
  SetSeabedRideInput(false);
  std::vector<Vec3> way = waypoints;
  // The waypoints run from the top down. A ride up reverses a copy, so the stored order holds for
  // the next ride.
  if (!isToBottom) std::ranges::reverse(way);
  // The carrier goes to the first point before the car is hung on it at local zero; the car then
  // starts at the end of the cable it leaves from.
  tweenPath->SetLocalPosition(way.front());
  // Our smooth path is the same kind of curve through the points, cut into twelve pieces a leg rather than ten.
  drive = Tweens::LocalPath(*tweenPath, way, kDriveSeconds, PathShape::Smooth)
              .SetEase(Ease::InOutSine)
              .OnUpdate(this, &HD_ConchCar::OnDriveTweenUpdate)
              .OnComplete(this, &HD_ConchCar::OnDriveTweenComplete);
  node().SetParent(tweenPath);
  node().SetLocalPosition(Vec3(0));
  if (skAnim && skAnim->HasAnimation(kDriveAnim)) skAnim->Loop(kDriveAnim);
  if (otherCar) otherCar->SetActive(false);
  if (ps) {
    ps->SetActive(true);
    for (const Ref<ParticleSystem>& bubbles : ps->GetAllBelow<ParticleSystem>(Search::All)) bubbles->Play();
  }
  if (const Ref<IDrawer> drawer =
          ActivePlace::Get().drawer ? ActivePlace::Get().drawer->GetBelow<IDrawer>() : nullptr) {
    drawer->CloseBanShi(0.7f, 0.1f);
  }
  // Gives the first update a position to compare with, instead of one left from the last ride.
  lastLPos = tweenPath->LocalPosition();
  Hum(true);
}

void HD_ConchCar::OnDriveTweenUpdate() {
  const Vec3 now = tweenPath->LocalPosition();
  // Faces the way x is changing, so the shell turns wherever the cable bends back. With no change
  // in x it takes the scale 1.
  if (baseTf) SetLocalScaleX(*baseTf, lastLPos.x <= now.x ? 1.f : -1.f);
  FollowWithCamera(drivingDown);
  lastLPos = now;
}

// The view only ever moves the way the car goes, and keeps it well inside the screen's width, as far as the place
// allows.
void HD_ConchCar::FollowWithCamera(bool isToBottom) {
  MoveCam& cam = MoveCam::Instance();
  const Vec3 view = SceneProperty::camPos();
  const float carY = node().Position().y;
  const float topY = topPoint ? topPoint->Position().y : carY;
  // Going up, the view is only raised: with the car at y 10 and a lag of 3.4, a view at 5 is
  // lifted to 6.6, and one at 8 stays.
  if (!isToBottom && view.y < carY - camOffsetY) cam.PlaceAtY(carY - camOffsetY);
  // Going down, the limit comes from topPoint, or from the car's own y if there is none, and the
  // view is only lowered.
  if (isToBottom && view.y > topY + camOffsetY) cam.PlaceAtY(topY + camOffsetY);
  const float half = SceneProperty::HalfScreenWidth_World();
  const float carX = node().Position().x;
  // With half a screen of 10 units, the view stays within 7 of the car: for a car at x 20, a view
  // at 10 moves to 13. The place's edges are applied after this, so they win over the car.
  float x = std::clamp(view.x, carX - kCamLeeway * half, carX + kCamLeeway * half);
  const MyGlobal& global = MyGlobal::Instance();
  if (global.leftRange && global.rightDownRange)
    x = HaiDi::ClampToSpan(x, global.leftRange->Position().x + half, global.rightDownRange->Position().x - half);
  // The camera's position is read afresh, because PlaceAtY may have moved it since `view` was
  // taken, and the old y would undo that.
  if (x != view.x) SceneProperty::MoveMainCam(WithX(SceneProperty::camPos(), x));
}

void HD_ConchCar::OnDriveTweenComplete() {
  // Cleared first, so that IsDriving is false again and the button takes the next tap.
  drive = {};
  Hum(false);
  SetSeabedRideInput(true);
  // Moves the car from the carrier to the station that isInTop has named since the ride began.
  SetCarPosition(node(), isInTop);
  if (otherCar) SetCarPosition(*otherCar, !isInTop);
  if (ps) ps->SetActive(false);
  ShowHint();
  SetRidersFree(true);
  if (skAnim && skAnim->HasAnimation(kIdleAnim)) skAnim->Loop(kIdleAnim);
}

// A drive still running is finished first, so that the car is saved at a station and its riders can be touched.
void HD_ConchCar::OnSaveRoomData_Before() {
  if (drive) drive.Complete();
  SetRidersFree(true);
  // The car hangs under a station by now, so it is given back the parent it had in InitAll before
  // the place is saved.
  if (defPar) node().SetParent(defPar);
}

}  // namespace tt
