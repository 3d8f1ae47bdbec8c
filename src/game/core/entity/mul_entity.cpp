#include "game/core/entity/mul_entity.h"

#include <algorithm>

#include "game/core/events/event_manager.h"

namespace tt {

DEFINE_TYPE(MulSaveData);
DEFINE_TYPE(MulEntity);

void MulSaveData::Capture(IEntityBase& entity) {
  Base::Capture(entity);
  const auto& whole = dynamic_cast<MulEntity&>(entity);
  partPaths = whole.partPaths;
  saveDatas.clear();
  for (const Ref<IEntityBase>& part : whole.toSaveEntitys) {
    // A part that has gone keeps its position in the list, so that the rest still match.
    if (part) Guarded(part, [&] { part->saveEntity().GenSaveData(); });
    saveDatas.push_back(part ? part->saveEntity().saveData() : nullptr);
  }
}

void MulSaveData::MatchTo(const MulEntity& whole) {
  if (partPaths.empty() || partPaths == whole.partPaths) return;
  saveDatas.resize(partPaths.size());
  std::vector<SaveDataPtr> matched;
  for (const std::string& path : whole.partPaths) {
    const auto found = std::ranges::find(partPaths, path);
    matched.push_back(found == partPaths.end() ? nullptr : saveDatas[found - partPaths.begin()]);
    // Parts with one path take its records in turn.
    if (found != partPaths.end()) found->clear();
  }
  saveDatas = std::move(matched);
  partPaths = whole.partPaths;
}

void MulSaveData::Restore(IEntityBase& entity) {
  Base::Restore(entity);
  const auto& whole = dynamic_cast<MulEntity&>(entity);
  MatchTo(whole);
  const std::vector<Ref<IEntityBase>>& parts = whole.toSaveEntitys;
  const auto storedFor = [&](size_t index) { return index < saveDatas.size() ? saveDatas[index] : nullptr; };
  for (size_t i = 0; i < parts.size(); ++i) {
    const SaveDataPtr stored = storedFor(i);
    if (!parts[i] || !stored || !whole.HasStateToRestore(i)) continue;
    Guarded(parts[i], [&] { stored->ApplySaveDataToEntity(parts[i]->saveEntity()); });
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i] || parts[i]->saveEntity().saveData() == storedFor(i)) continue;
    // A part on the entity's own node has just been moved with it, and would otherwise save where it was made.
    if (const Ref<ITransform> placed = parts[i].As<ITransform>(); placed && &placed->node() == &whole.node()) {
      placed->RestHere();
    }
    Guarded(parts[i], [&] { parts[i]->Init_FirstRun(); });
  }
}

void MulEntity::InitAll() {
  RestHere();
  for (const Ref<Node>& holder : std::exchange(toSaveEntityList, {})) {
    for (const Ref<IEntityBase>& part : holder->GetAll<IEntityBase>()) AddPart(part);
  }
  listedParts = toSaveEntitys.size();
  for (const Ref<IEntityBase>& part : node().GetAll<IEntityBase>()) AddPart(part);
  for (const Node* child : node().Children()) FindParts(*child);
  EventManager::Register(EventID::OnInstantiateEntityBaseFin, this, &MulEntity::OnInstantiateEntityBaseFin);
  EventManager::Register(EventID::SaveRoomData_Before, this, &MulEntity::OnSaveRoomData_Before);
}

void MulEntity::AddPart(Ref<IEntityBase> part) {
  if (part.get() == this || part->IsSpawned() || std::ranges::count(toSaveEntitys, part) > 0) return;
  toSaveEntitys.push_back(part);
  partPaths.push_back("." + part->AsComponent().node().Path().substr(node().Path().size()));
}

void MulEntity::FindParts(const Node& branch) {
  if (const Ref<MulEntity> inner = branch.Get<MulEntity>()) return AddPart(inner);
  // A goods leaves its spot, and a part's record cannot follow it.
  if (branch.Get<IGoodsEntity>()) return;
  for (const Ref<IEntityBase>& part : branch.GetAll<IEntityBase>()) AddPart(part);
  for (const Node* child : branch.Children()) FindParts(*child);
}

bool MulEntity::HasStateToRestore(size_t index) const {
  // Scenery stays where the template has it, so that a new layout also reaches those who have played the old one.
  const EEntityType type = toSaveEntitys[index]->saveEntity().EntityType();
  return index < listedParts || (type != EEntityType::Basic && type != EEntityType::Vessel);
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
  auto& record = saveEntity().saveData<MulSaveData>();
  record.MatchTo(*this);
  std::vector<SaveDataPtr>& stored = record.saveDatas;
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
