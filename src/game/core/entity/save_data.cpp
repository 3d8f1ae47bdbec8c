/*
 * Fills records from entities and applies them back. Both directions run the record class's step
 * first, Capture or Restore, and TransferRecord second, so the placement is handled before the
 * entity's own transfer.
 */
#include "game/core/entity/save_data.h"

#include "game/core/entity/entity_base.h"
#include "game/core/entity/transform.h"
#include "game/core/spawn/save_ctrl.h"

namespace tt {

DEFINE_TYPE(BaseSaveData);
DEFINE_TYPE(BasicSaveData);

void BaseSaveData::GenerateSaveDataFromEntity(BaseSaveEntity& saveEntity) {
  _id = saveEntity.id();
  parPath = SaveCtrl::GetHierarchyPath(saveEntity);
  Capture(saveEntity.entityBase);
  saveEntity.entityBase.TransferRecord(*this, Transfer::kSave);
}

void BaseSaveData::ApplySaveDataToEntity(BaseSaveEntity& saveEntity) {
  Restore(saveEntity.entityBase);
  saveEntity.entityBase.TransferRecord(*this, Transfer::kLoad);
}

// Called on a MulSaveData with a plain BasicSaveData as `other`, this gives a MulSaveData that has
// the placement but no part records.
SaveDataPtr BaseSaveData::ForceParseData(const BaseSaveData& other) const {
  SaveDataPtr parsed(static_cast<BaseSaveData*>(Type().create()));
  CopyFields(other, *parsed);
  return parsed;
}

void BasicSaveData::Capture(IEntityBase& entity) {
  const auto* transform = dynamic_cast<const ITransform*>(&entity);
  if (!transform) return;
  lPos = transform->endlocalPos;
  lEulerAngle = transform->endlocalAngle;
  lScale = transform->endlocalScale;
  // Without a sortable on the node, an order of 7 already in the record stays 7.
  order = transform->SavedOrder().value_or(order);
}

void BasicSaveData::Restore(IEntityBase& entity) {
  auto* transform = dynamic_cast<ITransform*>(&entity);
  if (!transform) return;
  transform->SetLocalPos(lPos);
  transform->SetLocalAngle(lEulerAngle);
  transform->SetLocalScale(lScale);
  transform->SetSavedOrder(order);
}

}  // namespace tt
