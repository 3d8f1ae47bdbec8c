#include "game/places/coral_store/coral_store.h"

#include "engine/core/log.h"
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

// By where the bus itself comes from, which is the journey's start, and is known also for a bus that was on its way
// here when the game closed.
Ref<IFishBusStop> CoralClothingStoreRoomBase::StopTaking(ISmallFishBus& arrived) const {
  auto* bus = dynamic_cast<Qob_SmallFishBus*>(&arrived);
  if (!bus) return {};
  const Ref<SmallFishBusPos> stop = StopBackTo(bus->fromRoomType);
  if (!stop) Log::Error("没有找到对应的小鱼车：{}", bus->node().Name());
  return stop;
}

}  // namespace tt
