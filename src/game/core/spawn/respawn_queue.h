#pragma once

#include <functional>
#include <vector>

#include "game/core/entity/save_data.h"

namespace tt {

/// One thing that went away and waits to come back.
struct ReSaveData {
  FIELDS(baseId, insId, isForceRe, saveData, parBaseId, parInsId)

  /// Reads the owner from the record's path.
  void SetParId();

  int baseId = 0;
  int insId = -1;
  /// Comes back to its owner even when that is in a drawer or on its travels.
  bool isForceRe = false;
  /// Its first-visit record, looked up when the queue is next evaluated.
  SaveDataPtr saveData;
  int parBaseId = 0;
  int parInsId = 0;
};

/// Brings thrown-away goods back to where they first stood, the next time that spot is built.
class RespawnQueue {
 public:
  /// Gives the first-visit record of an id, or null.
  using InitialRecords = std::function<SaveDataPtr(Id)>;
  /// Whether ordinary play leaves an id without one, which is then no error.
  using ExpectedWithout = std::function<bool(Id)>;

  /// An id is queued once, however often it is added.
  void AddReData(Id id, bool isForceRe);
  void RemoveReData(Id id);
  /// Valid until the queue changes.
  ReSaveData* GetReData(Id id);

  /// Takes the entries that are due out of the queue, and gives their records. An entry is due when its owner is in
  /// the place, or is due itself.
  SaveDataDic GetCanReData(const SaveDataDic& room, const SaveDataDic& common, const SaveDataDic& renBan,
                           const InitialRecords& initialRecords, const ExpectedWithout& isExpectedWithout);

  OrderedMap<int, std::vector<ReSaveData>> entries;
};

}  // namespace tt
