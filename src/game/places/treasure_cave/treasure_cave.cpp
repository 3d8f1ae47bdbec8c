#include "game/places/treasure_cave/treasure_cave.h"

#include <algorithm>

#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
#include "game/touch/scene_property.h"
#include "game/travel/bus_drop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(TreasureCaveRoomBase);

// The cave keeps no arriving bus, so nothing is ever sent back from here.
void TreasureCaveRoomBase::CheckSmallFishBusFun() {
  comeBus = nullptr;
  if (const Ref<Qob_SmallFishBus> bus = BusDrop::ArrivedBus(); bus && hg1GoodsPos) {
    BusDrop::MoveFishBusGoodsFun(*bus, *hg1GoodsPos);
    LookAtRiders();
  }
  BusDrop::EndTrip();
}

// The nearest view to the wanted one that the cave's ends and floor allow.
void TreasureCaveRoomBase::LookAtRiders() {
  MoveCam::ChangeCamSize(kBusViewSize);
  MoveCam& cam = MoveCam::Instance();
  cam.UpdateScaleNumFun(kBusViewSize);
  const float x = MoveCam::GetClampXFun(kBusViewX);
  const float y =
      MyGlobal::Instance().centerPoint ? std::max(std::min(kBusViewY, cam.upMax()), cam.downMax()) : kBusViewY;
  SceneProperty::MoveMainCam({x, y, SceneProperty::camPos().z});
}

}  // namespace tt
