#pragma once

#include "game/touch/drag_hit_tar.h"

namespace tt {

/// A plant or a bed that a watering can does something for.
class IWatered : public IDragHitTar {
 public:
  /// Called again and again while the water falls on it.
  virtual void OnWatered() = 0;
};

}  // namespace tt
