#pragma once

#include <string>

#include "game/core/entity/entity_base.h"
#include "game/touch/touch_item.h"

namespace tt {

/// Makes a goods of that kind where the source was touched, and hands it the finger. False when it cannot be made.
bool PullOutNew(ITouchItem& source, int baseId);

struct DragToCreateSthSaveData : BasicSaveData {
  RECORD(DragToCreateSthSaveData, BasicSaveData, toCreate_BaseId)
  int toCreate_BaseId = 0;
};

/// A jar, a bush or a pile that never runs out: each touch pulls a new thing from it.
class DragToCreateSth : public TouchItem, public IEntityBase {
 public:
  COMPONENT(DragToCreateSth, TouchItem, toCreate_BaseId, onCreateSth, firebase)
  SAVED_AS(DragToCreateSth, DragToCreateSthSaveData)
  void SaveTo(DragToCreateSthSaveData& data) const { data.toCreate_BaseId = toCreate_BaseId; }
  void LoadFrom(const DragToCreateSthSaveData& data) { toCreate_BaseId = data.toCreate_BaseId; }

  void InitAll() override { RestHere(); }
  void Start() override;
  void OnTouchDragMoving() override {}
  virtual void ToCreateSth();

  /// The configuration id of a goods.
  int toCreate_BaseId = 0;
  Event<> onCreateSth;
  /// The analytics event of a pull, if it has one.
  std::string firebase;
};

}  // namespace tt
