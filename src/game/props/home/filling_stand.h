#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tt {

class Cup;
class Goods;
class Skeleton;
class TrackEntry;
class Vessel;

/// A stand that serves the cup set on it: an empty cup waits while the stand plays its "dian", then fills with its own
/// drink, or with the stand's where it has none. The stand takes no other cup meanwhile, and the cup is only locked, so
/// that leaving in the middle leaves it touchable.
class Furn_SuiBing : public Component {
 public:
  COMPONENT(Furn_SuiBing, Component, waterName)
  void Start() override;

  /// For a cup that has no drink of its own.
  std::string waterName = "strawberry";

  Ref<Vessel> vessel;
  Ref<Skeleton> skeletonAnimation;
  Ref<Cup> childitem;

 private:
  void OnChildAdd(Goods& goods);
  void OnChildRemove(Goods& goods);
  void State_Complete(TrackEntry& entry);
};

}  // namespace tt
