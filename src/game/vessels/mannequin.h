#pragma once

#include "game/core/entity/basic_entity.h"
#include "game/vessels/head_slot.h"
#include "game/vessels/slot_owner.h"

namespace tt {

/// A shop dummy: it has a character's slots, and nothing else of one.
class RenModel : public BasicEntity, public ICharaInsideVesselPar, public IBothHand {
 public:
  COMPONENT(RenModel, BasicEntity)

  void InitAll() override;

  /// The nodes "LArm" and "RArm", if it has arms.
  Ref<Node> lArmTf, rArmTf;
};

/// Its head, on which only head wear stays.
class ModelTouVessel : public CharaTouVessel {
 public:
  COMPONENT(ModelTouVessel, CharaTouVessel)
  bool CanInVessel(Goods& goods) override;
};

}  // namespace tt
