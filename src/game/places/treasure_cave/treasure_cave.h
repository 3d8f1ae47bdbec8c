#pragma once

// The treasure cave, the cave of the fountain of youth: a lagoon with the crabs' hole and a masked ship, the
// storehouse in the middle, and the springs at the far end. See docs/treasure_cave.md.

#include "game/shell/room_base.h"

namespace tt {

/// The cave's root. The cave has no bus stop: whoever a bus brings gets off about `hg1GoodsPos`, under a view of the
/// lagoon.
class TreasureCaveRoomBase : public RoomBase {
 public:
  COMPONENT(TreasureCaveRoomBase, RoomBase, hg1GoodsPos)

  static constexpr float kBusViewSize = 6.4f, kBusViewX = -17, kBusViewY = 0;

  void CheckSmallFishBusFun() override;

  /// The point about which the riders get off.
  Ref<Node> hg1GoodsPos;
};

}  // namespace tt
