#include "game/places/diy_clothes_room/diy_clothes_room.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/dont_destory.h"
#include "game/design/clothes/diy_cloth_manager.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(DiyClothesRoomBase);

Ref<SmallFishBusPos> DiyClothesRoomBase::StopFor(const Ref<SmallFishBusPos>& second, const Ref<SmallFishBusPos>& first,
                                                 RoomNameType from, std::string_view para) {
  const auto runsBack = [from](const Ref<SmallFishBusPos>& stop) {
    return stop && stop->theBus && stop->theBus->goRoomType == from;
  };
  // Both buses run to the hub, so the text that the hub's sign gave the trip says which stop was chosen.
  for (const Ref<SmallFishBusPos>& stop : {second, first}) {
    if (runsBack(stop) && stop->theBus->homePara == para) return stop;
  }
  for (const Ref<SmallFishBusPos>& stop : {second, first}) {
    if (runsBack(stop)) return stop;
  }
  return {};
}

void DiyClothesRoomBase::OnCreate() {
  RoomBase::OnCreate();
  DIYClothManager::Instance();
}

void DiyClothesRoomBase::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  comeBus = nullptr;
  moveBus = nullptr;
  const Ref<SmallFishBusPos> first = thePos.As<SmallFishBusPos>();
  if (first && thePos2) {
    first->InitFishBusFun();
    thePos2->InitFishBusFun();
    if (const Ref<Qob_SmallFishBus> arrived = FindArrivedBus().As<Qob_SmallFishBus>()) {
      // By where the bus itself comes from, which is known also for a bus that was on its way when the game closed.
      moveBus = StopFor(thePos2, first, arrived->fromRoomType, arrived->para);
      if (moveBus) {
        comeBus = arrived;
        moveBus->MoveFishBusGoodsFun(*arrived);
        LookAt(*moveBus);
      } else {
        Log::Error("没有找到对应的小鱼车：{}", arrived->node().Name());
      }
    }
  }
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

float DiyClothesRoomBase::FarthestView() {
  return std::min(MoveCam::Instance().CamMaxSize(), MoveCam::GetRoomHalfHeight());
}

float DiyClothesRoomBase::ViewCentreY() {
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  return centre ? centre->Position().y : 0;
}

// From as far out as the camera goes, so that the riders and the workshop around them are seen.
void DiyClothesRoomBase::LookAt(SmallFishBusPos& stop) {
  const float size = FarthestView();
  MoveCam::ChangeCamSize(size);
  MoveCam::Instance().UpdateScaleNumFun(size);
  Vec3 camera = SceneProperty::camPos();
  if (MyGlobal::Ends()) camera.x = camPosX = MoveCam::GetClampXFun(stop.node().Position().x);
  camera.y = ViewCentreY();
  SceneProperty::MoveMainCam(camera);
}

void DiyClothesRoomBase::ShowSmallFishBusFun() {
  if (thePos) thePos->ShowBusFun();
  if (thePos2) thePos2->ShowBusFun();
}

void DiyClothesRoomBase::BackCheckSmallFishBusFun() {
  if (moveBus && moveBus->theBus && comeBus) moveBus->BackFishBusGoodsFun(*comeBus);
}

}  // namespace tt
