#pragma once

#include "engine/scene/component.h"
#include "game/props/watered.h"

namespace tt {

/// A flower bed that opens when it is watered. Its skeleton starts on "moren", and has "kai" and "moren2".
class FlowerLand : public Component, public IWatered {
 public:
  COMPONENT(FlowerLand, Component)
  METHODS(GrownFun)

  void OnWatered() override { GrownFun(); }
  void GrownFun();
};

}  // namespace tt
