#pragma once

#include "game/core/enums/room_name_type.h"
#include "game/shell/room_base.h"

namespace tt {

class SmallFishBusPos;

/// The baby room's root: a place like any other, but with a bus stop at each end. A bus that comes in parks at the
/// right-hand stop when that stop's own bus runs to where it came from, and at the left-hand one otherwise.
class BabyRoomBase : public RoomBase {
 public:
  COMPONENT(BabyRoomBase, RoomBase, thePos2)

  void CheckSmallFishBusFun() override;
  void ShowSmallFishBusFun() override;
  void BackCheckSmallFishBusFun() override;

  /// The second stop; `thePos` is the first.
  Ref<SmallFishBusPos> thePos2;
  /// The stop at which the bus that brought the player parked; empty when none did.
  Ref<IFishBusStop> moveBus;

 private:
  /// The stop that takes a bus coming from that place.
  IFishBusStop& StopFor(RoomNameType from) const;
  void LookAt(IFishBusStop& stop);
};

}  // namespace tt
