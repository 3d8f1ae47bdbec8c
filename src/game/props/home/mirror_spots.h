#pragma once

#include "game/goods/interaction.h"
#include "game/vessels/vessel.h"

namespace tt {

/// A place to stand before a mirror: whoever stands there, her own character or one of the townsfolk, is offered the
/// mirror's motions for as long as she stays. Any number may stand there at once.
class Qob_JingZiVessel : public Vessel, public IInteractionTrigger {
 public:
  COMPONENT(Qob_JingZiVessel, Vessel, interType)

  Qob_JingZiVessel();
  void InitAll() override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;

 private:
  void OnStepIn(Goods& goods);
  void OnStepOut(Goods& goods);
};

/// The same, before a wardrobe, with the changing room's motions.
class Qob_FuZhuangJianRockVessel : public Qob_JingZiVessel {
 public:
  COMPONENT(Qob_FuZhuangJianRockVessel, Qob_JingZiVessel)
  Qob_FuZhuangJianRockVessel() { interType = InterType::changingRoom; }
};

}  // namespace tt
