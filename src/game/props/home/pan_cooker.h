#pragma once

#include "engine/scene/component.h"

namespace tt {

class Goods;
class Vessel;

/// A cooker that a pan is set on: what is in the pan is hidden while it cooks there, and steams when the pan is
/// lifted off.
class Furn_KKZGuo : public Component {
 public:
  COMPONENT(Furn_KKZGuo, Component)
  void Start() override;

  Ref<Vessel> vessel;

 private:
  void OnChildAdd(Goods& pan);
  void OnChildRemove(Goods& pan);
};

}  // namespace tt
