#include "game/places/monster_restaurant/restaurant_room.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/places/monster_restaurant/restaurant_stairs.h"
#include "game/services/analytics.h"
#include "game/shell/fish_bus_stop.h"
#include "game/touch/move_cam.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/travel/floor_slide.h"

namespace tt {

DEFINE_TYPE(HG2BaseSaveData);
DEFINE_TYPE(RoomBase_HG2);

namespace {

constexpr float kPanSecondsPerUnit = 0.1f;
/// Nearer than this to the middle, the camera does not pan before the place slides.
constexpr float kMinPanSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTourLegSeconds = 3;
/// The stairwell, in the root's space: whoever stands in it while the place slides is cut off by its masks.
constexpr float kWellBottom = -5.5f, kWellTop = 0, kWellHalfWidth = 15;

void SetMasks(Goods& goods, MaskInteraction mask) {
  for (const Ref<Renderer>& picture : goods.node().GetAllBelow<Renderer>(Search::ActiveOnly)) {
    picture->maskInteraction = mask;
  }
}

Node& CameraNode() { return SceneProperty::MainCam()->node(); }

}  // namespace

// The record

void RoomBase_HG2::SaveTo(HG2BaseSaveData& data) const {
  data.room2Name = room2Name;
  data.CanOpenRoom1 = CanOpenRoom1;
  data.CanOpenRoom2 = CanOpenRoom2;
  data.bqjqiuqiu = bqjqiuqiu;
  data.IsOne = IsOne;
  data.CanOpenDoor = CanOpenDoor;
  data.SkinName = SkinName;
  data.aniId = aniId;
  data.room1SaveSize = room1SaveSize;
  data.room2SaveSize = room2SaveSize;
  data.curRoom1UpVersion = curRoom1UpVersion;
  data.curRoom2UpVersion = curRoom2UpVersion;
  data.isUpFloor = isUpFloor;
}

void RoomBase_HG2::LoadFrom(const HG2BaseSaveData& data) {
  // Into the list itself, which the props hold on to.
  bqjqiuqiu.assign(data.bqjqiuqiu.begin(), data.bqjqiuqiu.end());
  IsOne = data.IsOne;
  CanOpenDoor = data.CanOpenDoor;
  room2Name = data.room2Name;
  CanOpenRoom1 = data.CanOpenRoom1;
  CanOpenRoom2 = data.CanOpenRoom2;
  SkinName = data.SkinName;
  aniId = data.aniId;
  room1SaveSize = data.room1SaveSize;
  room2SaveSize = data.room2SaveSize;
  curRoom1UpVersion = data.curRoom1UpVersion;
  curRoom2UpVersion = data.curRoom2UpVersion;
  isUpFloor = data.isUpFloor;
}

// Life

RoomBase_HG2::RoomBase_HG2() = default;

void RoomBase_HG2::InitAll() { Base::InitAll(); }

void RoomBase_HG2::Init_DoneData() {
  scene1 = &node().Child("MonsterRestaurant1");
  scene2 = &node().Child("MonsterRestaurant02");
  rightItem = scene2->Find("Right");
  thePos = scene2->GetBelow<IFishBusStop>(Search::All);
  if (const Ref<Node> left = scene1->FindDeep("SmallFishBusPosLeft")) thePos2 = left->Get<IFishBusStop>();
  if (const Ref<Node> right = scene1->FindDeep("SmallFishBusPosRight")) thePos3 = right->Get<IFishBusStop>();
  louti1 = scene1->GetBelow<Qob_MasterLouTiVessel>(Search::All);
  louti2 = scene2->GetBelow<Qob_MasterLouTiUp>(Search::All);
  theIceTool = scene1->GetBelow<IIceCreamTool>(Search::All);
  if (CanOpenDoor) OpenJMDoor();
  // The floor comes back as it was left, with its ends and ground, before the camera is placed within those ends.
  FrameFloor(isUpFloor);
  Base::Init_DoneData();
}

// The base's handling of a finished load (a layout pass, the camera's zoom, the bus) is the place's own here: the
// camera is set up for the floor framed, and the arrival check runs, so that no passenger stays on the way.
void RoomBase_HG2::DoneLoading(const Args&) {
  // The ground line is found only once the place is up.
  FloorSlide::TakeEndsAndGround(node(), Floor(isUpFloor));
  constexpr float kSize = MoveCam::kDefaultSize;
  MoveCam::Instance().InitCamScaleInfo(kSize, kSize, kSize, false);
  CheckSmallFishBusFun();
}

void RoomBase_HG2::SaveRoomData_Before() {
  Base::SaveRoomData_Before();
  // A tour cut short by leaving is played again at the next trip up.
  MoveT.Kill();
}

void RoomBase_HG2::OnDele() {
  TouchFrame::SetAllTouchCanUse(true);
  Base::OnDele();
}

std::vector<float> RoomBase_HG2::OpenForRides() { return {}; }

void RoomBase_HG2::FrameFloor(bool up) {
  isUpFloor = up;
  FloorSlide::SetRootHeight(node(), up ? Theater1PosY : Theater2PosY);
  FloorSlide::ShowOnly(Floor(up), Floor(!up));
  FloorSlide::TakeEndsAndGround(node(), Floor(up));
}

void RoomBase_HG2::OpenJMDoor() {
  CanOpenDoor = true;
  if (rightItem) rightItem->SetLocalPosition(OpenDoorPos);
  // The camera reaches past the door at once when its floor is framed.
  if (isUpFloor && scene2) FloorSlide::TakeEndsAndGround(node(), *scene2);
}

// The bus

// Whoever comes by bus gets off at the dining room's stop, on the ground floor; the other stops are only made ready.
void RoomBase_HG2::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  goPos = nullptr;
  comeBus = nullptr;
  if (!thePos || !thePos2 || !thePos3) {
    Log::Info("海怪小鱼车1为空：{} 海怪小鱼车2为空：{} 海怪小鱼车3为空：{}", !thePos ? "True" : "False",
              !thePos2 ? "True" : "False", !thePos3 ? "True" : "False");
  } else {
    for (const Ref<IFishBusStop>& stop : {thePos, thePos2, thePos3}) stop->InitFishBusFun();
    comeBus = FindArrivedBus();
    if (comeBus) {
      goPos = thePos2;
      if (isUpFloor) {
        FrameFloor(false);
        EventManager::Send(EventID::UpdateCamInfo);
      }
      goPos->MoveFishBusGoodsFun(*comeBus);
      MoveCam::ChangeCamSize(MoveCam::kDefaultSize);
      Vec3 camera = SceneProperty::camPos();
      camera.x = camPosX = MoveCam::GetClampXFun(goPos->StopNode().Position().x);
      camera.y = MoveCam::Instance().GetYPosInLine(camera.x);
      SceneProperty::MoveMainCam(camera);
    }
  }
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

void RoomBase_HG2::ShowSmallFishBusFun() {
  if (goPos) goPos->ShowBusFun();
}

void RoomBase_HG2::BackCheckSmallFishBusFun() {
  if (goPos && comeBus) goPos->BackFishBusGoodsFun(*comeBus);
}

// The switch

bool RoomBase_HG2::IsInStairwell(Vec3 local) {
  return local.y >= kWellBottom && local.y <= kWellTop && std::abs(local.x) <= kWellHalfWidth;
}

float RoomBase_HG2::PanSeconds(float cameraX) {
  const float seconds = std::abs(cameraX) * kPanSecondsPerUnit;
  return seconds < kMinPanSeconds ? 0 : seconds;
}

void RoomBase_HG2::MaskRiders() {
  UnmaskRiders();
  for (const Ref<Goods>& goods : node().GetAllBelow<Goods>()) {
    if (!goods || !FloorSlide::IsRider(*goods)) continue;
    if (IsInStairwell(node().ToLocal(goods->node().Position()))) hideCharas.push_back(goods);
  }
  for (const Ref<Goods>& rider : hideCharas) SetMasks(*rider, MaskInteraction::VisibleOutsideMask);
}

void RoomBase_HG2::UnmaskRiders() {
  for (const Ref<Goods>& rider : hideCharas) {
    if (rider) SetMasks(*rider, MaskInteraction::None);
  }
  hideCharas.clear();
}

void RoomBase_HG2::SwitchFloorFun(bool isUp, CallBack callBack, Ref<Goods> goChara) {
  if (!canChange) return;
  // At once, not when the routine first runs: a second request in the same frame must find the switch under way.
  canChange = false;
  StartRoutine(Switch(isUp, std::move(callBack), goChara));
}

Task RoomBase_HG2::Switch(bool isUp, CallBack callBack, Ref<Goods> goChara) {
  CanOpenRoom1 = CanOpenRoom2 = true;
  FloorSlide::Lock();
  FloorSlide::WakeBoth(*scene1, *scene2);
  MaskRiders();
  MyFlurry::LogEvent(isUp ? "海怪一楼到二楼的次数" : "海怪二楼到一楼的次数");
  if (isUp && louti1) DontDestory::CollectFurniturePiece("MonsterRestaurantPiece10", louti1->node().Position());
  if (!isUp && louti2) DontDestory::CollectFurniturePiece("MonsterRestaurantPiece12", louti2->node().Position());
  EventManager::Send(EventID::UpdateCamInfo);

  if (const float pan = PanSeconds(CameraNode().LocalPosition().x); pan > 0) {
    co_await Tweens::LocalMoveX(CameraNode(), 0, pan);
  }
  MoveCam::Instance().DoTweenToMin();
  Tweens::LocalMoveY(CameraNode(), 0, kSlideSeconds);
  const float rootY = isUp ? Theater1PosY : Theater2PosY;
  co_await Tweens::LocalMoveY(node(), rootY, kSlideSeconds);

  FrameFloor(isUp);
  FloorSlide::Unlock();
  canChange = true;
  EventManager::Send(EventID::UpdateCamInfo);
  if (isUp) {
    FinishUp(callBack, goChara);
  } else {
    FinishDown(callBack, goChara);
  }
}

void RoomBase_HG2::FinishUp(const CallBack& callBack, Ref<Goods> goChara) {
  Room2();
  if (CanOpenDoor) OpenJMDoor();
  UnmaskRiders();
  if (callBack) callBack();
  if (louti2) louti2->PlayShangLouFun(goChara);
}

void RoomBase_HG2::FinishDown(const CallBack& callBack, Ref<Goods> goChara) {
  if (theIceTool) theIceTool->ResetCreateListFun();
  UnmaskRiders();
  if (callBack) callBack();
  if (louti1) louti1->PlayXiaLouFun(goChara);
}

// The tour: the first time she comes up, the camera swims to the far end of the floor and back, following the
// place's camera path, with touch off until it is home.

void RoomBase_HG2::Room2() {
  if (IsOne) return;
  CameraNode().SetLocalPosition(WithY(CameraNode().LocalPosition(), 0));
  MoveCam::Instance().SetSizeToMin();
  TouchFrame::SetAllTouchCanUse(false);
  const float homeX = CameraNode().Position().x;
  MoveT = TourLeg(tourX).OnComplete(this, [this, homeX] {
    MoveT.Kill();
    MoveT = TourLeg(homeX).OnComplete(this, [this] {
      TouchFrame::SetAllTouchCanUse(true);
      IsOne = true;
    });
  });
}

Tween RoomBase_HG2::TourLeg(float toX) {
  Node& camera = CameraNode();
  return Tweens::To(
      camera, [&camera] { return camera.Position().x; },
      [&camera](float x) { camera.SetPosition(Vec3(x, MoveCam::Instance().GetYPosInLine(x), camera.Position().z)); },
      toX, kTourLegSeconds);
}

}  // namespace tt
