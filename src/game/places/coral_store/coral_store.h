#pragma once

// The coral clothing store: a reef boutique with a bus stop at each end, one for the pearl boutique and one for the
// clothing shop.

#include "game/core/enums/room_name_type.h"
#include "game/props/two_stop_room.h"

namespace tt {

/// The store's root. It is a plain place but for the bus: an arriving bus's riders get off at whichever of the two
/// stops has its bus going back where they came from.
class CoralClothingStoreRoomBase : public TwoStopRoomBase {
 public:
  COMPONENT(CoralClothingStoreRoomBase, TwoStopRoomBase)

  void InitAll() override;

 private:
  Ref<IFishBusStop> StopTaking(ISmallFishBus& arrived) const override;
  /// The stop whose bus goes back to `from`, the second one first; none when neither does.
  Ref<SmallFishBusPos> StopBackTo(RoomNameType from) const;
};

}  // namespace tt
