#pragma once

#include "game/shell/room_base.h"

namespace tt {

/// The cat-dog café's root: a place like any other, where the pets live among the café's furniture. It is saved as
/// its base.
class CatDogCoffee : public RoomBase {
 public:
  COMPONENT(CatDogCoffee, RoomBase)
};

}  // namespace tt
