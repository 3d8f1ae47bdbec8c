/*
 * Ties an entity to its one record, made on demand from the class that Pairing names. GenSaveData
 * fills it for a save; Adopt replaces or fills it from a stored one.
 */
#include "game/core/entity/entity_base.h"

#include "game/core/spawn/spawn_manager.h"

namespace tt {

void BaseSaveEntity::SetId(std::optional<int> baseId, std::optional<int> insId) {
  // With id 5 and 2, SetId(7, {}) gives 7 and 2.
  _id = {baseId.value_or(_id.baseId), insId.value_or(_id.insId)};
}

EEntityType BaseSaveEntity::EntityType() const { return entityBase.Pairing().entityType; }

SavePathType BaseSaveEntity::GetSavePathType() const {
  return SpawnManager::GetSavePathType(entityBase.AsComponent().node());
}

const SaveDataPtr& BaseSaveEntity::saveData() {
  if (!_saveData) _saveData.reset(static_cast<BaseSaveData*>(entityBase.Pairing().dataType.create()));
  return _saveData;
}

const SaveDataPtr& BaseSaveEntity::GenSaveData() {
  saveData()->GenerateSaveDataFromEntity(*this);
  return _saveData;
}

SaveDataPtr BaseSaveEntity::Adopt(SaveDataPtr stored) {
  const TypeInfo& own = entityBase.Pairing().dataType;
  if (&stored->Type() == &own) return _saveData = std::move(stored);

  Log::Info("数据类型不相同：{}   {}-{}，强转 {} <= {}", entityBase.AsComponent().Describe(), _id.baseId, _id.insId,
            own.name, stored->Type().name);
  if (own.IsA(stored->Type())) {
    // The class has gained a record of its own since the save. Applying the old one leaves the new state as authored.
    CopyFields(*stored, *saveData());
    // Handing back the older class makes TransferAs skip LoadFrom for classes whose record it is
    // not.
    return stored;
  }
  // Reached when the stored class is unrelated or more derived; the converted record becomes the
  // entity's own.
  return _saveData = saveData()->ForceParseData(*stored);
}

}  // namespace tt
