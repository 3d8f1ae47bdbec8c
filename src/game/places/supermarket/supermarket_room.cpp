/*
 * Resets the camera fields to the place's default position before the base SetCamPos runs.
 */
#include "game/places/supermarket/supermarket_room.h"

#include "game/core/config/place_configs.h"

namespace tt {

DEFINE_TYPE(SupermarketRoom);

void SupermarketRoom::SetCamPos() {
  camPosX = Properties().defCamPosX;
  camPosY = Properties().defCamPosY;
  Base::SetCamPos();
}

}  // namespace tt
