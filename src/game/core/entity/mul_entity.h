#pragma once

#include <vector>

#include "game/core/entity/entity_base.h"
#include "game/core/entity/transform.h"

namespace tt {

class MulSaveData : public BasicSaveData {
 public:
  RECORD(MulSaveData, BasicSaveData, saveDatas)

  /// The parts' records, in the parts' order. One that could not be read is null.
  std::vector<SaveDataPtr> saveDatas;

 protected:
  void Capture(IEntityBase& entity) override;
  void Restore(IEntityBase& entity) override;
};

/// An entity with parts: entities on its own nodes that are not spawned, and that it saves inside its record and takes
/// through their life. The root of every place is one.
class MulEntity : public ITransform, public IEntityBase {
 public:
  COMPONENT(MulEntity, ITransform, toSaveEntityList)
  SAVED_AS(Mul, MulSaveData)

  void InitAll() override;
  void InitCycle() override;
  void Init_FirstRun() override;
  void InitInVessel() override;
  void Init_DoneData() override;
  void OnCollect() override;
  void OnDele() override;
  /// Hands the stored records to the parts, before any is applied.
  virtual void OnInstantiateEntityBaseFin();
  virtual void OnSaveRoomData_Before();

  /// The nodes whose entities are parts. Records are matched to parts by position, so add new ones at the end.
  std::vector<Ref<Node>> toSaveEntityList;
  /// Filled by InitAll.
  std::vector<Ref<IEntityBase>> toSaveEntitys;

 private:
  void ForEachPart(void (IEntityBase::*step)());
};

}  // namespace tt
