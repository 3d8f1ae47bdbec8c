#pragma once

// The beauty shop: a make-up studio with no bus stop of its own.

#include "game/shell/room_base.h"

namespace tt {

/// The beauty shop's root. A bus that comes here parks nowhere: its riders get off into `BeautyShop2Pos`, and the
/// camera stands back to show the whole shop floor.
class BeautyShopRoomBase : public RoomBase {
 public:
  COMPONENT(BeautyShopRoomBase, RoomBase, BeautyShop2Pos)

  /// The wide view that a bus arrives to.
  static constexpr float kBusViewSize = 11, kBusViewX = -5.3f, kBusViewY = -2.5f;

  void CheckSmallFishBusFun() override;

  /// The area about which the riders get off.
  Ref<Node> BeautyShop2Pos;
};

}  // namespace tt
