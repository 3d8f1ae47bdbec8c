#pragma once

#include <string_view>

#include "game/core/enums/room_name_type.h"

namespace tt {

class Node;

/// What a place asks of the small fish bus that the player came on.
class ISmallFishBus {
 public:
  virtual ~ISmallFishBus() = default;
  virtual bool IsOnTrip(RoomNameType from, RoomNameType to, std::string_view para) const = 0;
  /// Whether it is bound for that place with anything on board.
  virtual bool HasPassengersFor(RoomNameType place) const = 0;
};

/// What a place asks of its bus stop.
class IFishBusStop {
 public:
  virtual ~IFishBusStop() = default;
  virtual Node& StopNode() = 0;
  /// At every arrival in the place, by bus or not.
  virtual void InitFishBusFun() = 0;
  virtual void ShowBusFun() = 0;
  /// Moves the passengers from the bus that has arrived into the stop's own.
  virtual void MoveFishBusGoodsFun(ISmallFishBus& comeBus) = 0;
  /// And back again, if the stop has a bus.
  virtual void BackFishBusGoodsFun(ISmallFishBus& comeBus) = 0;
};

}  // namespace tt
