#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/core/enums/room_name_type.h"

namespace tt {

/// Somewhere that a bus can be sent: a place, the extra text that brings it to the stop there, and the picture that
/// a sign shows for it.
struct BusDestination {
  RoomNameType place{};
  std::string para;
  SpritePtr sign;

  bool operator==(const BusDestination& other) const { return place == other.place && para == other.para; }
};

/// Where a bus from `place` can go back to: every stop of the bus table whose bus runs to `place`, in the order of
/// `SmallFishBusType`. Read from the buses' templates, so a new line in the table is on the list without a word of
/// code.
std::vector<BusDestination> StopsWithABusTo(RoomNameType place);

}  // namespace tt
