#include "game/places/witch_house/witch_house.h"

#include <algorithm>

#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_drop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(WitchHouseRoomBase);

void WitchHouseRoomBase::CheckSmallFishBusFun() {
  // The bus is never shown here: its riders are all that arrives.
  comeBus = nullptr;
  if (const Ref<Qob_SmallFishBus> bus = BusDrop::ArrivedBus(); bus && hg1GoodsPos) {
    BusDrop::MoveFishBusGoodsFun(*bus, *hg1GoodsPos);
    LookAtRiders();
  }
  BusDrop::EndTrip();
}

void WitchHouseRoomBase::LookAtRiders() {
  MoveCam::ChangeCamSize(kBusViewSize);
  MoveCam& cam = MoveCam::Instance();
  cam.UpdateScaleNumFun(kBusViewSize);
  const float x = MoveCam::GetClampXFun(kBusViewX);
  const float y =
      MyGlobal::Instance().centerPoint ? std::max(std::min(kBusViewY, cam.upMax()), cam.downMax()) : kBusViewY;
  SceneProperty::MoveMainCam({x, y, SceneProperty::camPos().z});
}

}  // namespace tt
