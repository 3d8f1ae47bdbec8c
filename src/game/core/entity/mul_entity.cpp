#include "game/core/entity/mul_entity.h"

#include "game/core/events/event_manager.h"

namespace tt {

void MulSaveData::Capture(IEntityBase& entity) {
  Base::Capture(entity);
  saveDatas.clear();
  for (const Ref<IEntityBase>& part : dynamic_cast<MulEntity&>(entity).toSaveEntitys) {
    // A part that has gone keeps its position in the list, so that the rest still match.
    if (part) Guarded(part, [&] { part->saveEntity().GenSaveData(); });
    saveDatas.push_back(part ? part->saveEntity().saveData() : nullptr);
  }
}

void MulSaveData::Restore(IEntityBase& entity) {
  Base::Restore(entity);
  const std::vector<Ref<IEntityBase>>& parts = dynamic_cast<MulEntity&>(entity).toSaveEntitys;
  const auto storedFor = [&](size_t index) { return index < saveDatas.size() ? saveDatas[index] : nullptr; };
  for (size_t i = 0; i < parts.size(); ++i) {
    const SaveDataPtr stored = storedFor(i);
    if (parts[i] && stored) Guarded(parts[i], [&] { stored->ApplySaveDataToEntity(parts[i]->saveEntity()); });
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i] || parts[i]->saveEntity().saveData() == storedFor(i)) continue;
    Guarded(parts[i], [&] { parts[i]->Init_FirstRun(); });
  }
}

void MulEntity::InitAll() {
  RestHere();
  for (const Ref<Node>& holder : std::exchange(toSaveEntityList, {})) {
    for (const Ref<IEntityBase>& part : holder->GetAll<IEntityBase>()) {
      if (part.get() != this) toSaveEntitys.push_back(part);
    }
  }
  EventManager::Register(EventID::OnInstantiateEntityBaseFin, this, &MulEntity::OnInstantiateEntityBaseFin);
  EventManager::Register(EventID::SaveRoomData_Before, this, &MulEntity::OnSaveRoomData_Before);
}

void MulEntity::InitCycle() { ForEachPart(&IEntityBase::InitCycle); }
void MulEntity::Init_FirstRun() { ForEachPart(&IEntityBase::Init_FirstRun); }
void MulEntity::InitInVessel() { ForEachPart(&IEntityBase::InitInVessel); }
void MulEntity::Init_DoneData() { ForEachPart(&IEntityBase::Init_DoneData); }
void MulEntity::OnCollect() { ForEachPart(&IEntityBase::OnCollect); }

void MulEntity::OnDele() {
  EventManager::UnRegister(EventID::OnInstantiateEntityBaseFin, this, &MulEntity::OnInstantiateEntityBaseFin);
  EventManager::UnRegister(EventID::SaveRoomData_Before, this, &MulEntity::OnSaveRoomData_Before);
}

void MulEntity::OnInstantiateEntityBaseFin() {
  std::vector<SaveDataPtr>& stored = saveEntity().saveData<MulSaveData>().saveDatas;
  for (size_t i = 0; i < std::min(stored.size(), toSaveEntitys.size()); ++i) {
    if (stored[i] && toSaveEntitys[i]) stored[i] = toSaveEntitys[i]->saveEntity().Adopt(stored[i]);
  }
}

void MulEntity::OnSaveRoomData_Before() { RestHere(); }

void MulEntity::ForEachPart(void (IEntityBase::*step)()) {
  for (const Ref<IEntityBase>& part : toSaveEntitys) {
    if (part) Guarded(part, [&] { (part.get()->*step)(); });
  }
}

}  // namespace tt
