#pragma once

#include <vector>

#include "game/core/entity/entity_base.h"
#include "game/core/entity/entity_parts.h"
#include "game/core/entity/transform.h"

namespace tt {

class MulEntity;

class MulSaveData : public BasicSaveData {
 public:
  RECORD(MulSaveData, BasicSaveData, saveDatas, partPaths)

  /// The parts' records, in the parts' order. One that could not be read is null.
  std::vector<SaveDataPtr> saveDatas;
  /// Whose record each is, so that parts can be added and dropped between saves. Without these they go by position.
  std::vector<std::string> partPaths;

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

  /// Every entity in the template is a part by itself, goods excepted. List a node here to make its goods one too, or
  /// to have the placement of a plain prop or vessel restored.
  std::vector<Ref<Node>> toSaveEntityList;
  /// Found by InitAll.
  EntityParts parts;
};

}  // namespace tt
