#include "game/goods/inside_goods_data.h"

#include "game/core/active_place.h"
#include "game/core/save/save_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {
namespace {

/// An entity's own record is refilled by every save, so a snapshot needs one that nothing else holds.
template <class T>
T CopyOf(const T& records) {
  return FromValue<T>(ToValue(records));
}

void QueueIfItComesBack(const BaseSaveData& record) {
  const auto* goods = dynamic_cast<const GoodsSaveData*>(&record);
  if (goods && goods->canRebuild) SpawnManager::AddReData(goods->id(), false);
}

}  // namespace

InsideGoodsData InsideGoodsData::GetChildGoodsData(Goods& goods) {
  InsideGoodsData data{
      goods.saveEntity().id().baseId, goods.node().Name(), CopyOf(goods.saveEntity().GenSaveData()), {}};
  for (const Ref<IEntityBase>& inner : goods.node().GetAllBelow<IEntityBase>()) {
    if (inner.get() == &goods || !inner->IsLive()) continue;
    data.childSaveDataDic[inner->saveEntity().id().baseId].push_back(CopyOf(inner->saveEntity().GenSaveData()));
  }
  return data;
}

GoData InsideGoodsData::SetChildGoodsData(Ref<Node> par) const {
  const Ref<Node> named = par ? par->FindDeep(parVesselName) : Ref<Node>();
  const Ref<Vessel> vessel = named ? named->Get<Vessel>() : Ref<Vessel>();
  // Under its old number, which is how the paths of what is inside it name it.
  const GoData made = SpawnManager::CreateObject(saveData->id(), vessel ? named : ActivePlace::Get().root);
  if (!made) return {};
  CopyOf(saveData)->ApplySaveDataToEntity(made.entityBase->saveEntity());
  if (vessel) vessel->InVessel(made.obj->Require<Goods>());
  SpawnManager::CreatEntitys(SaveManager::CreCrEntity(CopyOf(childSaveDataDic)));
  return made;
}

void InsideGoodsData::RebuildChildGoodsData() const {
  QueueIfItComesBack(*saveData);
  for (const CrEntity& inner : SaveManager::CreCrEntity(childSaveDataDic)) QueueIfItComesBack(*inner.saveData);
}

}  // namespace tt
