#include "game/maker/make_chara_ctrl.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "game/maker/make_character.h"

namespace tt {

DEFINE_TYPE(MakeCharaCtrl);

}  // namespace tt
