#include "game/places/theater/theater.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/core/active_place.h"
#include "game/core/dont_destory.h"
#include "game/core/events/event_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_extension.h"
#include "game/goods/drawer.h"
#include "game/goods/goods.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_coll_button.h"
#include "game/touch/scene_property.h"
#include "game/touch/touch_frame.h"
#include "game/travel/bus_drop.h"
#include "game/travel/fish_bus.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(TheaterBaseSaveData);
DEFINE_TYPE(RoomBase_Theater);
DEFINE_TYPE(TevDianTiDoor);
DEFINE_TYPE(Theater2_DT);

namespace {

constexpr int kFirstHalf = 1, kSecondHalf = 2;
constexpr float kPanSeconds = 0.5f, kDoorSeconds = 0.5f;
constexpr float kDrawerCloseSeconds = 0.7f, kDrawerCloseDelay = 0.1f;

}  // namespace

// The root

void RoomBase_Theater::SaveTo(TheaterBaseSaveData& data) const {
  data.room2Name = room2Name;
  data.CanOpenRoom1 = CanOpenRoom1;
  data.CanOpenRoom2 = CanOpenRoom2;
}

void RoomBase_Theater::LoadFrom(const TheaterBaseSaveData& data) {
  room2Name = data.room2Name;
  CanOpenRoom1 = data.CanOpenRoom1;
  CanOpenRoom2 = data.CanOpenRoom2;
}

void RoomBase_Theater::InitAll() { Base::InitAll(); }

Node& RoomBase_Theater::Half(int number) const { return node().Child(number == kFirstHalf ? "Theater1" : "Theater2"); }

// The first visit opens one half: the first, unless the lift has already woken in this layout. From then on the
// camera comes back where it was left.
void RoomBase_Theater::SetCamPos() {
  const bool inThisLayout = room2Name == newRoom;
  if (CanOpenRoom1 || CanOpenRoom2) {
    if (!inThisLayout) camPosX = camStartPosX;
  } else {
    camPosX = inThisLayout ? room2Pos : room1Pos;
    if (!SaveManager::isSaveInitData) {
      CanOpenRoom1 = !inThisLayout;
      CanOpenRoom2 = inThisLayout;
    }
  }
  ReachOpenHalves();
  Base::SetCamPos();
}

// The camera's ends are those of the open halves.
void RoomBase_Theater::ReachOpenHalves() {
  const bool first = CanOpenRoom1 || !CanOpenRoom2;
  const bool second = CanOpenRoom2;
  node().Child("Left").SetPosition(Half(first ? kFirstHalf : kSecondHalf).Child("Left").Position());
  node().Child("Right").SetPosition(Half(second ? kSecondHalf : kFirstHalf).Child("Right").Position());
}

void RoomBase_Theater::OpenBothHalves() {
  CanOpenRoom1 = CanOpenRoom2 = true;
  ReachOpenHalves();
  EventManager::Send(EventID::UpdateCamInfo);
}

std::vector<float> RoomBase_Theater::OpenForRides() {
  OpenBothHalves();
  return {MoveCam::GetClampXFun(camStartPosX)};
}

void RoomBase_Theater::DoneLoading(const Args& args) {
  Base::DoneLoading(args);
  resetScene();
}

// The theatre has no stop: the bus stays out of sight, and its riders get off into the half that its extra text names.
void RoomBase_Theater::CheckSmallFishBusFun() {
  const DontDestory& global = DontDestory::Instance();
  if (const Ref<Qob_SmallFishBus> bus = BusDrop::ArrivedBus())
    MoveFishBusGoodsFun(*bus, Half(global.busPara == "1" ? kFirstHalf : kSecondHalf));
  BusDrop::EndTrip();
}

// A rider who would get off beyond the edge of the view gets off just inside it, so that none arrives unseen.
void RoomBase_Theater::KeepInView(Goods& rider) {
  constexpr float kInside = 1.2f;
  const float middle = SceneProperty::camPos().x, reach = SceneProperty::HalfScreenWidth_World() - kInside;
  const Vec3 at = rider.node().Position();
  rider.node().SetPosition(WithX(at, std::clamp(at.x, middle - reach, middle + reach)));
}

// They get off about the half's mark "BusSpot", on the floor, or else about its origin.
void RoomBase_Theater::MoveFishBusGoodsFun(Qob_SmallFishBus& bus, Node& half) {
  const Ref<Node> spot = half.Find("BusSpot");
  BusDrop::MoveFishBusGoodsFun(bus, spot ? *spot : half, &RoomBase_Theater::KeepInView);
}

// The lift's door

bool TevDianTiDoor::Go() {
  if (!cabin || cabin->GoodsInside().empty() || nameType == RoomNameType::None) return false;
  DontDestory::LoadScene(nameType, true);
  return true;
}

// The lift

void Theater2_DT::InitAll() {
  Base::InitAll();
  collButton = node().GetAllBelow<MyCollButton>(Search::All);
  for (const Ref<MyCollButton>& button : collButton) button->onClick.Add(this, &Theater2_DT::OnClick);
  leftItem = node().Find("Move_left");
  rightItem = node().Find("Move_right");
  dianticang = node().Find("men12");
  // The doors are drawn closed; an idle lift stands open for riders.
  if (leftItem) leftItem->SetLocalPosition(WithX(leftItem->LocalPosition(), leftEndPos));
  if (rightItem) rightItem->SetLocalPosition(WithX(rightItem->LocalPosition(), rightEndPos));
  vessels = node().GetAllBelow<Vessel>(Search::All);
  for (Ref<Node> up = node().Parent(); up && !theater; up = up->Parent()) theater = up->Get<RoomBase_Theater>();
  if (theater) theater->resetScene.Add(this, &Theater2_DT::Init_event);
}

void Theater2_DT::OnDele() {
  if (theater) theater->resetScene.RemoveAll(this);
  TouchFrame::SetAllTouchCanUse(true);
  Base::OnDele();
}

void Theater2_DT::Init_event() {
  if (!isStart) {
    if (theater) theater->room2Name = theater->newRoom;
    isStart = true;
  }
  if (isOpen) {
    if (leftItem) leftItem->SetLocalPosition(WithX(leftItem->LocalPosition(), leftStartPos));
    if (rightItem) rightItem->SetLocalPosition(WithX(rightItem->LocalPosition(), rightStartPos));
    OpenDoor();
    SetButtonsClickable(true);
    isPlay = false;
  }
  MoveCam::Instance().SetCanUse(true);
  TouchFrame::SetAllTouchCanUse(true);
}

void Theater2_DT::OpenDoor() {
  isOpen = false;
  if (rightItem) Tweens::LocalMoveX(*rightItem, rightEndPos, kDoorSeconds);
  if (leftItem) Tweens::LocalMoveX(*leftItem, leftEndPos, kDoorSeconds);
  SetVesselsUsable(true);
}

void Theater2_DT::OnClick() {
  if (isPlay) return;
  isPlay = true;
  StartRoutine(Trip());
}

Task Theater2_DT::Trip() {
  TouchFrame::ForceUpAllFinger();
  if (const Ref<IDrawer> drawer =
          ActivePlace::Get().drawer ? ActivePlace::Get().drawer->GetBelow<IDrawer>() : nullptr) {
    drawer->CloseBanShi(kDrawerCloseSeconds, kDrawerCloseDelay);
  }
  if (theater) theater->OpenBothHalves();
  isOpen = true;
  TouchFrame::SetAllTouchCanUse(false);
  SetVesselsUsable(false);
  if (theater) co_await MoveCam::Instance().Move2X(MoveCam::GetClampXFun(theater->camStartPosX), kPanSeconds);
  if (rightItem) Tweens::LocalMoveX(*rightItem, rightStartPos, kDoorSeconds);
  if (leftItem) co_await Tweens::LocalMoveX(*leftItem, leftStartPos, kDoorSeconds);
  if (!isOpen) co_return;
  SetButtonsClickable(false);
  // A trip goes on only with somebody aboard; otherwise the doors open again and the child plays on.
  if (door && door->Go()) co_return;
  OpenDoor();
  SetButtonsClickable(true);
  TouchFrame::SetAllTouchCanUse(true);
  isPlay = false;
}

void Theater2_DT::SetButtonsClickable(bool clickable) {
  for (const Ref<MyCollButton>& button : collButton) {
    if (button) button->canClick = clickable;
  }
}

void Theater2_DT::SetVesselsUsable(bool usable) {
  for (const Ref<Vessel>& vessel : vessels) {
    if (vessel) vessel->SetVesselCanUse(usable);
  }
}

}  // namespace tt
