#pragma once

#include "game/core/enums/room_name_type.h"
#include "game/props/two_stop_room.h"

namespace tt {

/// The baby room's root: a place like any other, but with a bus stop at each end. A bus that comes in parks at the
/// right-hand stop when that stop's own bus runs to where it came from, and at the left-hand one otherwise. Both
/// stops or neither: a room with one of them set takes in no bus at all.
class BabyRoomBase : public TwoStopRoomBase {
 public:
  COMPONENT(BabyRoomBase, TwoStopRoomBase)

 private:
  Ref<IFishBusStop> StopTaking(ISmallFishBus& arrived) const override;
  /// The stop that takes a bus coming from that place.
  IFishBusStop& StopFor(RoomNameType from) const;
};

}  // namespace tt
