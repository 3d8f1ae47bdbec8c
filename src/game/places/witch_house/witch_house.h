#pragma once

// The witch's cottage: a painting board, a cauldron, ladles, a kettle and flower beds, and no bus stop of its own.

#include "game/shell/room_base.h"

namespace tt {

/// The cottage's root. A bus that comes here parks nowhere: its riders get off about `hg1GoodsPos`, and the view
/// stands back to show the cauldron's room whole.
class WitchHouseRoomBase : public RoomBase {
 public:
  COMPONENT(WitchHouseRoomBase, RoomBase, hg1GoodsPos)

  /// The view that a bus arrives to.
  static constexpr float kBusViewSize = 9, kBusViewX = 3.4f, kBusViewY = 2.5f;

  void CheckSmallFishBusFun() override;

  /// The area about which the riders get off.
  Ref<Node> hg1GoodsPos;
};

}  // namespace tt
