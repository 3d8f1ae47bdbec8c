#include "game/places/coral_store/coral_store.h"

#include "engine/core/log.h"
#include "game/core/dont_destory.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_stop.h"

namespace tt {

DEFINE_TYPE(CoralClothingStoreRoomBase);

// The first stop is whichever other one the store has.
void CoralClothingStoreRoomBase::InitAll() {
  Base::InitAll();
  if (thePos.get() != static_cast<IFishBusStop*>(thePos2.get())) return;
  for (const Ref<SmallFishBusPos>& stop : node().GetAllBelow<SmallFishBusPos>(Search::All)) {
    if (stop != thePos2) thePos = stop;
  }
}

Ref<SmallFishBusPos> CoralClothingStoreRoomBase::StopBackTo(RoomNameType from) const {
  for (const Ref<SmallFishBusPos>& stop : {thePos2, thePos.As<SmallFishBusPos>()}) {
    if (stop && stop->theBus && stop->theBus->goRoomType == from) return stop;
  }
  return {};
}

void CoralClothingStoreRoomBase::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  comeBus = nullptr;
  moveBus = nullptr;
  const Ref<SmallFishBusPos> first = thePos.As<SmallFishBusPos>();
  if (first && thePos2) {
    first->InitFishBusFun();
    thePos2->InitFishBusFun();
    if (const Ref<Qob_SmallFishBus> arrived = FindArrivedBus().As<Qob_SmallFishBus>()) {
      // By where the bus itself comes from, which is the journey's start, and is known also for a bus that was on
      // its way here when the game closed.
      moveBus = StopBackTo(arrived->fromRoomType);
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

// As any place looks at its stop, but from as far out as the camera goes, so that both riders and shop are seen.
void CoralClothingStoreRoomBase::LookAt(SmallFishBusPos& stop) {
  MoveCam& cam = MoveCam::Instance();
  MoveCam::ChangeCamSize(cam.CamMaxSize());
  cam.UpdateScaleNumFun(cam.CamMaxSize());
  Vec3 camera = SceneProperty::camPos();
  if (MyGlobal::Ends()) camera.x = camPosX = MoveCam::GetClampXFun(stop.node().Position().x);
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  camera.y = centre ? centre->Position().y : 0;
  SceneProperty::MoveMainCam(camera);
}

void CoralClothingStoreRoomBase::ShowSmallFishBusFun() {
  if (thePos) thePos->ShowBusFun();
  if (thePos2) thePos2->ShowBusFun();
}

void CoralClothingStoreRoomBase::BackCheckSmallFishBusFun() {
  if (moveBus && moveBus->theBus && comeBus) moveBus->BackFishBusGoodsFun(*comeBus);
}

}  // namespace tt
