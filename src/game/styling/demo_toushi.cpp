/*
 * For each hdj, hat and wg picture that the maker lists, spawns a floorToushi object, dresses it
 * in that picture and parks it at this node's origin.
 */
#include "game/styling/demo_toushi.h"

#include "game/core/config/look_configs.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/my_const.h"
#include "game/goods/head_wear.h"
#include "game/maker/make_chara_dont_destroy.h"

namespace tt {

DEFINE_TYPE(DemoToushi);

void DemoToushi::Start() {
  for (const ClothesPartType part : {ClothesPartType::hdj, ClothesPartType::hat, ClothesPartType::wg}) {
    for (const ClothesSkinData& skin : MakeCharaDontDestroy::ItemsOf(part)) {
      const Ref<TouShi> goods = SpawnManager::CreateObject(MyConst::floorToushi).Get<TouShi>();
      // An object that comes without a TouShi is passed over, and the loop goes on.
      if (!goods) continue;
      goods->saveEntity().canBeSaved = false;
      goods->toushiName = skin.imgName;
      goods->ChangeClothes(skin.imgName);
      goods->node().SetParent(node());
      goods->node().SetLocalPosition(Vec3(0));
    }
  }
}

}  // namespace tt
