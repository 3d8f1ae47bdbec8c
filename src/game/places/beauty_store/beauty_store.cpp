/*
 * Clears `comeBus`, then leaves the riders and the wide view to `BusDrop`.
 */
#include "game/places/beauty_store/beauty_store.h"

#include "game/travel/bus_drop.h"

namespace tt {

DEFINE_TYPE(BeautyShopRoomBase);

void BeautyShopRoomBase::CheckSmallFishBusFun() {
  comeBus = nullptr;
  BusDrop::ArriveAbout(BeautyShop2Pos.get(), {kBusViewX, kBusViewY}, kBusViewSize);
}

}  // namespace tt
