/*
 * Keeps the ids of things that went away, in one list per baseId, and decides at each evaluation
 * which may be made again. GetCanReData first completes the entries with their records and owners,
 * then tests them against the ids in the three sets of records, and removes the settled ones last.
 * An entry that is neither due nor found elsewhere stays queued for a later evaluation.
 */
#include "game/core/spawn/respawn_queue.h"

#include <algorithm>
#include <unordered_set>

#include "game/core/spawn/save_ctrl.h"

namespace tt {
namespace {

using IdSet = std::unordered_set<Id>;

Id IdOf(const ReSaveData& entry) { return {entry.baseId, entry.insId}; }

IdSet IdsIn(const SaveDataDic& records) {
  IdSet ids;
  for (const auto& [baseId, list] : records) {
    for (const SaveDataPtr& record : list) ids.insert(record->id());
  }
  return ids;
}

/// Whether the entry is missing from the bucket and has somewhere in it to come back to.
bool CanBeRe(const IdSet& bucket, const ReSaveData& start, RespawnQueue& queue) {
  // Climbs from owner to owner through the queue. With an apple on a plate on a table, the first
  // two queued and the table in the bucket, the apple's climb passes the plate and succeeds at the
  // table. The visited ids end the climb when entries own each other in a ring.
  IdSet visited;
  for (const ReSaveData* entry = &start; entry && visited.insert(IdOf(*entry)).second;) {
    if (bucket.contains(IdOf(*entry))) return false;
    const Id owner{entry->parBaseId, entry->parInsId};
    if (bucket.contains(owner)) return true;
    entry = queue.GetReData(owner);
  }
  return false;
}

void ReportNoInitialRecord(Id id, bool isExpected) {
  Log::Write(isExpected ? Log::Level::Info : Log::Level::Error,
             fmt::format("重生找不到对应物品的初始存档，确定初始有这个东西？baseId:{}+insId:{}，"
                         "大概率是勾上可重生但是没法重生，已经从重生队列里删除了",
                         id.baseId, id.insId));
}

}  // namespace

void ReSaveData::SetParId() {
  if (const std::optional<Id> owner = SaveCtrl::OwnerOf(saveData->parPath)) {
    parBaseId = owner->baseId;
    parInsId = owner->insId;
  }
}

void RespawnQueue::AddReData(Id id, bool isForceRe) {
  if (ReSaveData* queued = GetReData(id)) {
    // A repeated request can turn force on, but does not turn it off.
    queued->isForceRe |= isForceRe;
    return;
  }
  entries[id.baseId].push_back({id.baseId, id.insId, isForceRe, nullptr, 0, 0});
}

void RespawnQueue::RemoveReData(Id id) {
  std::vector<ReSaveData>* kind = entries.Find(id.baseId);
  if (!kind) return;
  std::erase_if(*kind, [&](const ReSaveData& entry) { return entry.insId == id.insId; });
  if (kind->empty()) entries.erase(id.baseId);
}

ReSaveData* RespawnQueue::GetReData(Id id) {
  std::vector<ReSaveData>* kind = entries.Find(id.baseId);
  if (!kind) return nullptr;
  const auto found = std::ranges::find(*kind, id.insId, &ReSaveData::insId);
  return found == kind->end() ? nullptr : &*found;
}

SaveDataDic RespawnQueue::GetCanReData(const SaveDataDic& room, const SaveDataDic& common, const SaveDataDic& renBan,
                                       const InitialRecords& initialRecords, const ExpectedWithout& isExpectedWithout) {
  std::vector<Id> finished;
  for (auto& [baseId, kind] : entries) {
    for (ReSaveData& entry : kind) {
      if (!entry.saveData) entry.saveData = initialRecords(IdOf(entry));
      if (entry.saveData) {
        entry.SetParId();
      } else {
        ReportNoInitialRecord(IdOf(entry), isExpectedWithout(IdOf(entry)));
        finished.push_back({baseId, entry.insId});
      }
    }
  }
  // Erasing inside the loop would invalidate its iterators. The exchange also leaves the list
  // empty for the second pass.
  for (const Id id : std::exchange(finished, {})) RemoveReData(id);

  const IdSet inRoom = IdsIn(room), travelling = IdsIn(common), inDrawer = IdsIn(renBan);
  SaveDataDic due;
  for (const auto& [baseId, kind] : entries) {
    for (const ReSaveData& entry : kind) {
      const Id id = IdOf(entry);
      // An unforced entry whose id is already on its travels or in a drawer would exist twice, so
      // it leaves the queue without giving a record.
      const bool existsElsewhere = !entry.isForceRe && (travelling.contains(id) || inDrawer.contains(id));
      const bool isDue = !existsElsewhere &&
                         (CanBeRe(inRoom, entry, *this) ||
                          (entry.isForceRe && (CanBeRe(inDrawer, entry, *this) || CanBeRe(travelling, entry, *this))));
      if (isDue) due[baseId].push_back(entry.saveData);
      if (isDue || existsElsewhere) finished.push_back({baseId, entry.insId});
    }
  }
  // Due entries stay queued until here because CanBeRe climbs through them: without the plate's
  // entry, the apple could not reach the table.
  for (const Id id : finished) RemoveReData(id);
  return due;
}

}  // namespace tt
