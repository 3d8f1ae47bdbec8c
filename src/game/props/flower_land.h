#pragma once

#include "engine/scene/component.h"
#include "game/touch/drag_hit_tar.h"

namespace tt {

/// A flower bed that opens when it is watered. Its skeleton starts on "moren", and has "kai" and "moren2".
class FlowerLand : public Component, public IDragHitTar {
 public:
  COMPONENT(FlowerLand, Component)
  METHODS(GrownFun)

  void GrownFun();
};

}  // namespace tt
