#pragma once

// The coral clothing store: a reef boutique with a bus stop at each end, one for the pearl boutique and one for the
// clothing shop.

#include "game/core/enums/room_name_type.h"
#include "game/shell/room_base.h"

namespace tt {

class SmallFishBusPos;

/// The store's root. It is a plain place but for the bus: an arriving bus's riders get off at whichever of the two
/// stops has its bus going back where they came from.
class CoralClothingStoreRoomBase : public RoomBase {
 public:
  COMPONENT(CoralClothingStoreRoomBase, RoomBase, thePos2)

  void InitAll() override;
  void CheckSmallFishBusFun() override;
  void ShowSmallFishBusFun() override;
  void BackCheckSmallFishBusFun() override;

  /// The second stop; `thePos` is the first.
  Ref<SmallFishBusPos> thePos2;
  /// The stop that took the riders in this visit.
  Ref<SmallFishBusPos> moveBus;

 private:
  /// The stop whose bus goes back to `from`, the second one first; none when neither does.
  Ref<SmallFishBusPos> StopBackTo(RoomNameType from) const;
  void LookAt(SmallFishBusPos& stop);
};

}  // namespace tt
