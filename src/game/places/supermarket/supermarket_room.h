#pragma once

#include "game/shell/room_base.h"

namespace tt {

/// The supermarket's root. Nothing of the shopping is kept: the list, the carts and the checkout start afresh on every
/// visit, and what is bought lasts only in the homes' fridges.
class SupermarketRoom : public RoomBase {
 public:
  COMPONENT(SupermarketRoom, RoomBase)

  /// Every visit begins at the doors, as the shopping does: the view left at the till would drop her in before the
  /// belt, in front of what waits on its tray.
  void SetCamPos() override;
};

}  // namespace tt
