/*
 * Keeps the steps of the shop's step pictures in a map saved with the place, and decides which
 * arriving bus may set down its riders. On arrival the bus is looked up and compared with the
 * stop's own bus, and its riders are moved only on a match; the global arrival data is cleared
 * either way.
 */
#include "game/places/clothing_shop/clothing_shop.h"

#include "game/core/dont_destory.h"
#include "game/travel/bus_stop.h"
#include "game/travel/fish_bus.h"

namespace tt {

DEFINE_TYPE(ClothingShopRoomBaseSaveData);
DEFINE_TYPE(RoomBase_ClothingShop);

void RoomBase_ClothingShop::SaveTo(ClothingShopRoomBaseSaveData& data) const { data.StepID = StepID; }

void RoomBase_ClothingShop::LoadFrom(const ClothingShopRoomBaseSaveData& data) { StepID = data.StepID; }

std::optional<int> RoomBase_ClothingShop::StoredStep(const std::string& picture) const {
  if (!StepID) return std::nullopt;
  const auto found = StepID->find(picture);
  if (found == StepID->end()) return std::nullopt;
  return found->second;
}

void RoomBase_ClothingShop::StoreStep(const std::string& picture, int step) {
  if (!StepID) StepID.emplace();
  (*StepID)[picture] = step;
}

bool RoomBase_ClothingShop::StopServes(const ISmallFishBus& arrived) const {
  const Ref<SmallFishBusPos> stop = thePos.As<SmallFishBusPos>();
  const auto* bus = dynamic_cast<const Qob_SmallFishBus*>(&arrived);
  // A missing stop, a stop without a bus, or a bus of another type counts as no match.
  return stop && stop->theBus && bus && bus->fromRoomType == stop->theBus->goRoomType;
}

// As every place does, but a bus from anywhere else keeps its riders. It is still the bus that came, so that a later
// hand-back finds it.
void RoomBase_ClothingShop::CheckSmallFishBusFun() {
  DontDestory& global = DontDestory::Instance();
  // Reset first, so that without a stop no earlier bus is left here.
  comeBus = nullptr;
  if (thePos) {
    thePos->InitFishBusFun();
    comeBus = FindArrivedBus();
  }
  if (comeBus && StopServes(*comeBus)) {
    thePos->MoveFishBusGoodsFun(*comeBus);
    LookAtBusStop();
  }
  global.busFromRoomName = global.busComeRoomName = RoomNameType::None;
  global.busPara.clear();
}

}  // namespace tt
