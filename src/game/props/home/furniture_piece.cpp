/*
 * A tap marks the piece as collected and hides it, and once the data is in, a piece whose key is
 * already marked in FurniturePieceInfoDic hides itself.
 */
#include "game/props/home/furniture_piece.h"

#include "game/core/dont_destory.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/effect_base_id_type.h"
#include "game/core/enums/sound_type.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"

namespace tt {

DEFINE_TYPE(FurniturePieceProp);

void FurniturePieceProp::InitAll() {
  Base::InitAll();
  // The usual click sound is off because Collect plays its own.
  clickPlaySound = false;
  onTouchClick.Add(this, &FurniturePieceProp::Collect);
}

void FurniturePieceProp::Init_DoneData() {
  Base::Init_DoneData();
  if (SaveManager::DataInfo().FurniturePieceInfoDic.GetOr(piece)) node().SetActive(false);
}

void FurniturePieceProp::Collect() {
  DontDestory::CollectFurniturePiece(piece, pos());
  PlaySound(SoundType::tada);
  SpawnManager::CreatEffect(EffectBaseIdType::buLing, node().Parent(), pos());
  // Hidden last, after its position has served the collecting and the effect.
  node().SetActive(false);
}

}  // namespace tt
