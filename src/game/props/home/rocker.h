#pragma once

#include "engine/scene/component.h"

namespace tt {

class Goods;
class Skeleton;
class Vessel;

/// A rocker: its two motions play while it holds something, and rest at their start once it is empty.
class Furn_yaoyy : public Component {
 public:
  COMPONENT(Furn_yaoyy, Component, ani1, ani2)
  void Start() override;

  /// Each plays its "dong" while the rocker is in use, and its "moren" at rest.
  Ref<Skeleton> ani1, ani2;
  Ref<Vessel> vessel;

 private:
  void Show(bool isInUse);
};

}  // namespace tt
