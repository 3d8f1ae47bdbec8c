#include "game/places/witch_house/witch_house.h"

#include "game/travel/bus_drop.h"

namespace tt {

DEFINE_TYPE(WitchHouseRoomBase);

// The bus is never shown here: its riders are all that arrives.
void WitchHouseRoomBase::CheckSmallFishBusFun() {
  comeBus = nullptr;
  BusDrop::ArriveAbout(hg1GoodsPos.get(), {kBusViewX, kBusViewY}, kBusViewSize);
}

}  // namespace tt
