#include "game/props/two_stop_room.h"

#include "engine/scene/node.h"
#include "game/core/dont_destory.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"

namespace tt {

DEFINE_TYPE(TwoStopRoomBase);

bool TwoStopRoomBase::HasStops() const { return thePos && thePos2; }

float TwoStopRoomBase::ArrivalViewSize() const { return MoveCam::Instance().CamMaxSize(); }

void TwoStopRoomBase::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  comeBus = nullptr;
  moveBus = nullptr;
  if (HasStops()) {
    thePos->InitFishBusFun();
    if (thePos2) thePos2->InitFishBusFun();
    if (const Ref<ISmallFishBus> arrived = FindArrivedBus()) {
      moveBus = StopTaking(*arrived);
      if (moveBus) {
        comeBus = arrived;
        moveBus->MoveFishBusGoodsFun(*arrived);
        LookAt(*moveBus);
      }
    }
  }
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

// As any place looks at its stop, but at the place's own size, which the zoom then starts from.
void TwoStopRoomBase::LookAt(IFishBusStop& stop) {
  const float size = ArrivalViewSize();
  MoveCam::ChangeCamSize(size);
  MoveCam::Instance().UpdateScaleNumFun(size);
  Vec3 camera = SceneProperty::camPos();
  if (MyGlobal::Ends()) camera.x = camPosX = MoveCam::GetClampXFun(stop.StopNode().Position().x);
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  camera.y = centre ? centre->Position().y : 0;
  SceneProperty::MoveMainCam(camera);
}

void TwoStopRoomBase::ShowSmallFishBusFun() {
  if (thePos) thePos->ShowBusFun();
  if (thePos2) thePos2->ShowBusFun();
}

// A stop that has lost its own bus since hands nothing back: the stop itself sees to that.
void TwoStopRoomBase::BackCheckSmallFishBusFun() {
  if (moveBus && comeBus) moveBus->BackFishBusGoodsFun(*comeBus);
}

}  // namespace tt
