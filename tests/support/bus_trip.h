#pragma once

#include <string>

#include "game/core/dont_destory.h"
#include "game/core/enums/room_name_type.h"
#include "game/core/modules/module_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/touch/my_global.h"
#include "game/travel/fish_bus.h"
#include "game/vessels/moving_vessel.h"
#include "support/support.h"

namespace tt::bus_trip {

/// The hub's bus, which any test may send anywhere.
constexpr int kHubBus = 27980;

/// A bus on its way to the place on show from that place, parked with the travellers as a bus that has left is.
inline Qob_SmallFishBus& Arriving(RoomNameType from, const std::string& para = "") {
  auto& bus = *SpawnManager::CreateObject(kHubBus, MyGlobal::activeRoom_Tf()).Get<Qob_SmallFishBus>();
  bus.fromRoomType = from;
  bus.goRoomType = MyGlobal::activeRoomType();
  bus.para = para;
  ModuleManager::Get<MovingVesselModule>().Add("bus", {&bus});
  DontDestory& global = DontDestory::Instance();
  global.busFromRoomName = from;
  global.busComeRoomName = bus.goRoomType;
  global.busPara.clear();
  return bus;
}

/// Whatever the place made of an arrival, the trip is over.
inline void ExpectTheTripForgotten() {
  const DontDestory& global = DontDestory::Instance();
  EXPECT_EQ(global.busFromRoomName, RoomNameType::None);
  EXPECT_EQ(global.busComeRoomName, RoomNameType::None);
  EXPECT_TRUE(global.busPara.empty());
}

}  // namespace tt::bus_trip
