#include "game/props/pets/pet_food.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/audio/sound.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(CDC_ClickPetFoodPackSaveData);
DEFINE_TYPE(CDC_ClickPetFoodPack);

void CDC_ClickPetFoodPack::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, &CDC_ClickPetFoodPack::ClickCreateFood);
}

void CDC_ClickPetFoodPack::Init_DoneData() {
  Base::Init_DoneData();
  // One portion a visit: a pack left open is whole again.
  if (isOpened) SetFunc(false);
}

void CDC_ClickPetFoodPack::SaveRoomData_Before() {
  Base::SaveRoomData_Before();
  // A pack is whole at every visit, so it is saved whole: the place then saves as it is built again, whether or not
  // the pack was opened.
  if (isOpened) SetFunc(false);
}

void CDC_ClickPetFoodPack::ClickCreateFood() {
  // The portion is made first: a pack whose food cannot be made stays whole, and silent, for another tap.
  const Ref<Node> parent = node().Parent();
  const GoData portion = SpawnManager::CreateObject(createFoodId, parent, pos());
  const Ref<Goods> food = portion.Get<Goods>();
  if (!food) {
    Log::Error("the pet food pack could not make its food {}", createFoodId);
    if (portion) SpawnManager::MyDestory(portion.obj, true);
    return;
  }
  PlaySound(Random::Range(0, 10) > 3 ? SoundType::CDC_9 : SoundType::CDC_10);
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, parent, pos());
  food->HitVessel();
  SetFunc(true);
}

void CDC_ClickPetFoodPack::SetFunc(bool isOpen) {
  isOpened = isOpen;
  if (const Ref<Collider> collider = node().Get<Collider>()) collider->SetEnabled(!isOpen);
  // Open, it is neither carried nor tapped, as well as untouchable: nothing of it is left to take.
  SetCanTouch(!isOpen);
  canMove = !isOpen;
  canClick = !isOpen;
  if (const Ref<SpriteRenderer> picture = node().Get<SpriteRenderer>()) picture->SetEnabled(!isOpen);
}

}  // namespace tt
