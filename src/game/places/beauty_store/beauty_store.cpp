#include "game/places/beauty_store/beauty_store.h"

#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_drop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(BeautyShopRoomBase);

void BeautyShopRoomBase::CheckSmallFishBusFun() {
  comeBus = nullptr;
  if (const Ref<Qob_SmallFishBus> bus = BusDrop::ArrivedBus(); bus && BeautyShop2Pos) {
    BusDrop::MoveFishBusGoodsFun(*bus, *BeautyShop2Pos);
    LookAtRiders();
  }
  BusDrop::EndTrip();
}

// The saved camera x stays as it was: the next visit without a bus comes back to it.
void BeautyShopRoomBase::LookAtRiders() {
  MoveCam::ChangeCamSize(kBusViewSize);
  MoveCam& cam = MoveCam::Instance();
  cam.UpdateScaleNumFun(kBusViewSize);
  const float x = MoveCam::GetClampXFun(kBusViewX);
  const float y =
      MyGlobal::Instance().centerPoint ? std::max(std::min(kBusViewY, cam.upMax()), cam.downMax()) : kBusViewY;
  SceneProperty::MoveMainCam({x, y, SceneProperty::camPos().z});
}

}  // namespace tt
