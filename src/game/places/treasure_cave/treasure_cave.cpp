#include "game/places/treasure_cave/treasure_cave.h"

#include "game/travel/bus_drop.h"

namespace tt {

DEFINE_TYPE(TreasureCaveRoomBase);

// The cave keeps no arriving bus, so nothing is ever sent back from here.
void TreasureCaveRoomBase::CheckSmallFishBusFun() {
  comeBus = nullptr;
  BusDrop::ArriveAbout(hg1GoodsPos.get(), {kBusViewX, kBusViewY}, kBusViewSize);
}

}  // namespace tt
