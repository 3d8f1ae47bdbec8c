/*
 * Defines the types of the template rows, which hold data only and need no other code.
 */
#include "game/core/config/template_configs.h"

namespace tt {

DEFINE_TYPE(BagBanConfigModel);
DEFINE_TYPE(CharaConfigModel);
DEFINE_TYPE(ClothesConfigModel);
DEFINE_TYPE(EffectConfigModel);
DEFINE_TYPE(UIConfigModel);
DEFINE_TYPE(OthersConfigModel);
DEFINE_TYPE(ArcadeGameConfigModel);
DEFINE_TYPE(SceneRoomConfigModel);

}  // namespace tt
