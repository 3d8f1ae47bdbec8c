#pragma once

#include "game/core/entity/entity_base.h"
#include "game/core/entity/transform.h"

namespace tt {

/// The root of a spawned thing that is not dragged about: a prop, a marker, a panel, an effect.
class BasicEntity : public ITransform, public IEntityBase {
 public:
  COMPONENT(BasicEntity, ITransform)
  SAVED_AS(Basic, BasicSaveData)

  void InitAll() override { RestHere(); }
};

/// Marks the spot of something that has gone back to the drawer.
class BackBanStuffPoint : public BasicEntity {
 public:
  COMPONENT(BackBanStuffPoint, BasicEntity)
};

}  // namespace tt
