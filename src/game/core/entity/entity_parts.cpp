#include "game/core/entity/entity_parts.h"

#include <algorithm>

#include "game/core/entity/mul_entity.h"

namespace tt {

void EntityParts::Find(IEntityBase& owner, const std::vector<Ref<Node>>& listed) {
  whole = &owner;
  for (const Ref<Node>& holder : listed) {
    for (const Ref<IEntityBase>& part : holder->GetAll<IEntityBase>()) Add(part);
  }
  listedParts = parts.size();
  const Node& root = owner.AsComponent().node();
  for (const Ref<IEntityBase>& part : root.GetAll<IEntityBase>()) Add(part);
  for (const Node* child : root.Children()) FindUnder(*child);
}

void EntityParts::Clear() {
  parts.clear();
  paths.clear();
  listedParts = 0;
}

void EntityParts::Add(Ref<IEntityBase> part) {
  if (part.get() == whole || part->IsSpawned() || std::ranges::count(parts, part) > 0) return;
  parts.push_back(part);
  const std::string& from = whole->AsComponent().node().Path();
  paths.push_back("." + part->AsComponent().node().Path().substr(from.size()));
}

void EntityParts::FindUnder(const Node& branch) {
  if (const Ref<MulEntity> inner = branch.Get<MulEntity>()) return Add(inner);
  if (branch.Get<IGoodsEntity>()) return;
  for (const Ref<IEntityBase>& part : branch.GetAll<IEntityBase>()) Add(part);
  for (const Node* child : branch.Children()) FindUnder(*child);
}

void EntityParts::Capture(std::vector<SaveDataPtr>& records, std::vector<std::string>& partPaths) const {
  partPaths = paths;
  records.clear();
  for (const Ref<IEntityBase>& part : parts) {
    // A part that has gone keeps its position in the list, so that the rest still match.
    if (part) Guarded(part, [&] { part->saveEntity().GenSaveData(); });
    records.push_back(part ? part->saveEntity().saveData() : nullptr);
  }
}

void EntityParts::Match(std::vector<SaveDataPtr>& records, std::vector<std::string>& partPaths) const {
  if (partPaths.empty() || partPaths == paths) return;
  records.resize(partPaths.size());
  std::vector<SaveDataPtr> matched;
  for (const std::string& path : paths) {
    const auto found = std::ranges::find(partPaths, path);
    matched.push_back(found == partPaths.end() ? nullptr : records[found - partPaths.begin()]);
    // Parts with one path take its records in turn.
    if (found != partPaths.end()) found->clear();
  }
  records = std::move(matched);
  partPaths = paths;
}

void EntityParts::Adopt(std::vector<SaveDataPtr>& records, std::vector<std::string>& partPaths) const {
  Match(records, partPaths);
  for (size_t i = 0; i < std::min(records.size(), parts.size()); ++i) {
    if (records[i] && parts[i]) records[i] = parts[i]->saveEntity().Adopt(records[i]);
  }
}

bool EntityParts::HasStateToRestore(size_t index) const {
  // Scenery stays where the template has it, so that a new layout also reaches those who have played the old one.
  const EEntityType type = parts[index]->saveEntity().EntityType();
  return index < listedParts || (type != EEntityType::Basic && type != EEntityType::Vessel);
}

void EntityParts::Restore(const std::vector<SaveDataPtr>& records) const {
  const auto storedFor = [&](size_t index) { return index < records.size() ? records[index] : nullptr; };
  for (size_t i = 0; i < parts.size(); ++i) {
    const SaveDataPtr stored = storedFor(i);
    if (!parts[i] || !stored || !HasStateToRestore(i)) continue;
    Guarded(parts[i], [&] { stored->ApplySaveDataToEntity(parts[i]->saveEntity()); });
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]) continue;
    // A part on the whole's own node has just been moved with it, and would otherwise save where it was made, out of
    // sight where a new entity waits for its record, whether or not it had a record of its own. Only scenery is left
    // so (a saved prop's record puts it where the whole was), and its place is never read back; but a record that
    // changed at every visit would tell a check of the saves that something had moved.
    if (const Ref<ITransform> placed = parts[i].As<ITransform>();
        placed && &placed->node() == &whole->AsComponent().node()) {
      placed->RestHere();
    }
    if (parts[i]->saveEntity().saveData() == storedFor(i)) continue;
    Guarded(parts[i], [&] { parts[i]->Init_FirstRun(); });
  }
}

void EntityParts::ForEach(void (IEntityBase::*step)()) const {
  for (const Ref<IEntityBase>& part : parts) {
    if (part) Guarded(part, [&] { (part.get()->*step)(); });
  }
}

}  // namespace tt
