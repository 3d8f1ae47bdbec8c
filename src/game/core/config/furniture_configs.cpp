/*
 * Holds the type definitions of the furniture table rows, whose fields the header declares.
 */
#include "game/core/config/furniture_configs.h"

namespace tt {

DEFINE_TYPE(FurnBanConfigModel);
DEFINE_TYPE(FurnFloorConfigModel);
DEFINE_TYPE(CollectFurnitureConfigModel);
DEFINE_TYPE(CollectFurnsConfigModel);
DEFINE_TYPE(CollectFurnsBgConfigModel);
DEFINE_TYPE(DesignFurnConfigModel);

}  // namespace tt
