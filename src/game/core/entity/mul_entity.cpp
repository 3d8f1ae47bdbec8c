/*
 * Takes an entity's parts through saving, loading and the steps of its life. InitAll finds the
 * parts and subscribes to two events. The first hands the stored records to the parts, so that
 * Restore can then apply them by position.
 */
#include "game/core/entity/mul_entity.h"

#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(MulSaveData);
DEFINE_TYPE(MulEntity);

void MulSaveData::Capture(IEntityBase& entity) {
  Base::Capture(entity);
  dynamic_cast<MulEntity&>(entity).parts.Capture(saveDatas, partPaths);
}

void MulSaveData::Restore(IEntityBase& entity) {
  // The whole is placed first, because parts.Restore has a part on the same node rest wherever
  // that node then stands.
  Base::Restore(entity);
  const EntityParts& parts = dynamic_cast<MulEntity&>(entity).parts;
  parts.Match(saveDatas, partPaths);
  parts.Restore(saveDatas);
}

void MulEntity::InitAll() {
  RestHere();
  parts.Find(*this, std::exchange(toSaveEntityList, {}));
  EventManager::Register(EventID::OnInstantiateEntityBaseFin, this, &MulEntity::OnInstantiateEntityBaseFin);
  EventManager::Register(EventID::SaveRoomData_Before, this, &MulEntity::OnSaveRoomData_Before);
}

void MulEntity::InitCycle() { parts.ForEach(&IEntityBase::InitCycle); }
void MulEntity::Init_FirstRun() { parts.ForEach(&IEntityBase::Init_FirstRun); }
void MulEntity::InitInVessel() { parts.ForEach(&IEntityBase::InitInVessel); }
void MulEntity::Init_DoneData() { parts.ForEach(&IEntityBase::Init_DoneData); }
void MulEntity::OnCollect() { parts.ForEach(&IEntityBase::OnCollect); }

void MulEntity::OnDele() {
  EventManager::UnRegister(EventID::OnInstantiateEntityBaseFin, this, &MulEntity::OnInstantiateEntityBaseFin);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &MulEntity::OnSaveRoomData_Before);
}

void MulEntity::OnInstantiateEntityBaseFin() {
  auto& record = saveEntity().saveData<MulSaveData>();
  parts.Adopt(record.saveDatas, record.partPaths);
}

// Capture stores the end values, so a node moved without the setters would otherwise be saved at
// its old place.
void MulEntity::OnSaveRoomData_Before() { RestHere(); }

}  // namespace tt
