#pragma once

#include "game/core/entity/entity_base.h"

namespace tt {

/// One spawned instance. A weak handle: it tests false once the instance is destroyed, or when none could be made.
struct GoData {
  Ref<Node> obj;
  /// The first entity component of `obj`.
  Ref<IEntityBase> entityBase;

  explicit operator bool() const { return entityBase && entityBase->life != IEntityBase::Life::kDestroyed; }
  bool operator==(const GoData&) const = default;

  /// The instance's component of that class or interface; empty when it has none, or there is no instance.
  template <class T>
  Ref<T> Get() const {
    return obj ? obj->Get<T>() : Ref<T>();
  }
};

/// One entity to be made from a record.
struct CrEntity {
  int baseId = 0;
  SaveDataPtr saveData;
  GoData goData;
  /// Which of the files read together the record came from: the travellers, the drawers, the place. Paths name owners
  /// in their own file, which tells whose a thing is when two of them came to share an id.
  int document = 0;
};

}  // namespace tt
