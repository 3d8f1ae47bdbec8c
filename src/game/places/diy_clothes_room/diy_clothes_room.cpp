#include "game/places/diy_clothes_room/diy_clothes_room.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/design/clothes/diy_cloth_manager.h"
#include "game/touch/move_cam.h"
#include "game/touch/my_global.h"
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

// By where the bus itself comes from, which is known also for a bus that was on its way when the game closed.
Ref<IFishBusStop> DiyClothesRoomBase::StopTaking(ISmallFishBus& arrived) const {
  auto* bus = dynamic_cast<Qob_SmallFishBus*>(&arrived);
  if (!bus) return {};
  const Ref<SmallFishBusPos> stop = StopFor(thePos2, thePos.As<SmallFishBusPos>(), bus->fromRoomType, bus->para);
  if (!stop) Log::Error("没有找到对应的小鱼车：{}", bus->node().Name());
  return stop;
}

float DiyClothesRoomBase::FarthestView() {
  return std::min(MoveCam::Instance().CamMaxSize(), MoveCam::GetRoomHalfHeight());
}

float DiyClothesRoomBase::ViewCentreY() {
  const Ref<Node> centre = MyGlobal::Instance().centerPoint;
  return centre ? centre->Position().y : 0;
}

}  // namespace tt
