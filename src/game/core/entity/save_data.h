#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/reflect.h"
#include "game/core/entity/id.h"

namespace tt {

class BaseSaveEntity;
class IEntityBase;

/// What a save holds of one entity. The names of record classes and of their fields are part of the save format.
/// A record is plain data: its entity fills it and reads it back (see SAVED_AS).
class BaseSaveData : public Record {
 public:
  RECORD(BaseSaveData, Record, parPath, _id)

  const Id& id() const { return _id; }
  void SetId(Id id) { _id = id; }

  void GenerateSaveDataFromEntity(BaseSaveEntity& saveEntity);
  void ApplySaveDataToEntity(BaseSaveEntity& saveEntity);
  /// A new record of this one's class, with every field that `other` has under the same name and in a usable form.
  std::shared_ptr<BaseSaveData> ForceParseData(const BaseSaveData& other) const;

  /// Where the entity hung in the scene; see SaveCtrl.
  std::string parPath;

 protected:
  // What a family of records does for any entity, before the entity's own SaveTo or LoadFrom.
  virtual void Capture(IEntityBase& /*entity*/) {}
  virtual void Restore(IEntityBase& /*entity*/) {}

 private:
  Id _id;
};

/// The record of anything that has a placement. It takes care of these four fields for any ITransform.
class BasicSaveData : public BaseSaveData {
 public:
  RECORD(BasicSaveData, BaseSaveData, lPos, lEulerAngle, lScale, order)

  Vec3 lPos{0};
  Vec3 lEulerAngle{0};
  Vec3 lScale{1};
  int order = 0;

 protected:
  void Capture(IEntityBase& entity) override;
  void Restore(IEntityBase& entity) override;
};

using SaveDataPtr = std::shared_ptr<BaseSaveData>;
/// The records of a place or another bucket, by configuration id.
using SaveDataDic = OrderedMap<int, std::vector<SaveDataPtr>>;

}  // namespace tt
