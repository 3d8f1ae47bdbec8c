#pragma once

#include <string_view>
#include <vector>

#include "game/core/modules/module_manager.h"

namespace tt {

class Goods;
class Vessel;

/// Holds goods on their way from one place to the next. It lies outside every place, so what is in it is saved with
/// the travellers and outlives a restart: `ModuleManager::Get<MovingVesselModule>().Add("bus", {bus})`.
class MovingVesselModule : public IModule {
 public:
  MODULE(MovingVesselModule)

  /// Joins the key to a parked goods' name, which is how the key gets saved.
  static constexpr std::string_view separatorStr = "-#-";

  void Start() override;
  void Add(std::string_view key, std::vector<Ref<Goods>> inGoodsArray);
  /// Takes out all that was parked under a key that begins so, and gives them their names back.
  std::vector<Ref<Goods>> Get(std::string_view key);

  Ref<Vessel> movingVessel;
};

}  // namespace tt
