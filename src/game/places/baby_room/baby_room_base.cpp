#include "game/places/baby_room/baby_room_base.h"

#include "engine/scene/node.h"
#include "game/core/dont_destory.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"

namespace tt {

DEFINE_TYPE(BabyRoomBase);

// Both stops or neither: a room with one of them set takes in no bus at all.
void BabyRoomBase::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  comeBus = nullptr;
  moveBus = nullptr;
  if (thePos && thePos2) {
    thePos->InitFishBusFun();
    thePos2->InitFishBusFun();
    comeBus = FindArrivedBus();
    if (comeBus) {
      moveBus = &StopFor(global.busFromRoomName);
      moveBus->MoveFishBusGoodsFun(*comeBus);
      LookAt(*moveBus);
    }
  }
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

IFishBusStop& BabyRoomBase::StopFor(RoomNameType from) const {
  const bool servesIt = from != RoomNameType::None && thePos2->theBus && thePos2->theBus->goRoomType == from;
  return servesIt ? static_cast<IFishBusStop&>(*thePos2) : *thePos;
}

// The room always opens at its widest when a bus comes in, the view on the stop.
void BabyRoomBase::LookAt(IFishBusStop& stop) {
  MoveCam& cam = MoveCam::Instance();
  const float widest = cam.CamMaxSize();
  MoveCam::ChangeCamSize(widest);
  cam.UpdateScaleNumFun(widest);
  Vec3 camera = SceneProperty::camPos();
  if (MyGlobal::Ends()) camera.x = camPosX = MoveCam::GetClampXFun(stop.StopNode().Position().x);
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  camera.y = centre ? centre->Position().y : 0;
  SceneProperty::MoveMainCam(camera);
}

void BabyRoomBase::ShowSmallFishBusFun() {
  if (thePos) thePos->ShowBusFun();
  if (thePos2) thePos2->ShowBusFun();
}

void BabyRoomBase::BackCheckSmallFishBusFun() {
  if (moveBus && comeBus) moveBus->BackFishBusGoodsFun(*comeBus);
}

}  // namespace tt
