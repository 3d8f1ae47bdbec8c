#pragma once

#include <string>

#include "game/props/inter_toy.h"

namespace tt {

class DragPlayEffect;

/// A bottle that sprays: it mists while the character who holds it sprays herself, and goes on misting while a finger
/// still holds the bottle when she stops. The gown shop's perfume and the restaurant's colour potions are such.
class PerfumeToy : public InterToy {
 public:
  COMPONENT(PerfumeToy, InterToy)

  void InitAll() override;
  void OnPlayAnim(const std::string& animName, const std::string& eventName);

  Ref<DragPlayEffect> dragPlayEffect;
};

}  // namespace tt
