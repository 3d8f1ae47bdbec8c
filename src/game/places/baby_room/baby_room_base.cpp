#include "game/places/baby_room/baby_room_base.h"

#include "game/core/dont_destory.h"
#include "game/travel/bus_stop.h"

namespace tt {

DEFINE_TYPE(BabyRoomBase);

// By the trip that the town set out on, whatever the bus.
Ref<IFishBusStop> BabyRoomBase::StopTaking(ISmallFishBus& /*arrived*/) const {
  return StopFor(DontDestory::Instance().busFromRoomName);
}

IFishBusStop& BabyRoomBase::StopFor(RoomNameType from) const {
  const bool servesIt = from != RoomNameType::None && thePos2->theBus && thePos2->theBus->goRoomType == from;
  return servesIt ? static_cast<IFishBusStop&>(*thePos2) : *thePos;
}

}  // namespace tt
