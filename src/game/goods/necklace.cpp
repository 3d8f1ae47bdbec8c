/*
 * Dresses the necklace from its skin name: the name gives a picture in the clothes atlas, and the
 * picture gives the collider.
 */
#include "game/goods/necklace.h"

#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/config/config_manager.h"
#include "game/core/util/my_const.h"
#include "game/touch/my_global.h"

namespace tt {

void FloorNecklace::InitAll() {
  Base::InitAll();
  necklaceSR = node().Child("necklace").Require<SpriteRenderer>();
  ChangeClothes(skinName);
}

void FloorNecklace::ChangeClothes(std::string skin) {
  if (skin.empty()) return;
  const std::string pictureName = MyGlobal::FindFloorSprNameBySkin(partType, skin);
  const auto atlas =
      Assets::Load<SpriteAtlas>(ConfigManager::GetConfigModelItem(MyConst::clothesSpriteAtlasId)->loadPath);
  const SpritePtr picture = pictureName.empty() ? nullptr : atlas->Find(pictureName);
  // Nothing has been changed yet, so a failed look-up keeps the old skin, picture and collider.
  if (!picture) return Log::Error("the necklace \"{}\" has no picture \"{}\"", skin, pictureName);

  skinName = std::move(skin);
  size = picture->Size();
  BoxCollider& box = node().Require<BoxCollider>();
  box.size = size;
  box.offset = {0, size.y / 2};
  necklaceSR->sprite = picture;
  // Brings the centre of the frame onto that of the box: with a height of 2 and a frame centre of
  // (0.5, 0), the child goes to (-0.5, 1).
  necklaceSR->node().SetLocalPosition({box.offset - picture->frame.Center(), 0});
  ShowPicture(true);
}

void FloorNecklace::ShowPicture(bool shown) { necklaceSR->SetEnabled(shown); }

}  // namespace tt
