#pragma once

#include "game/props/inter_vessel.h"

namespace tt {

/// A seat that takes a baby and nothing else.
class BabyRoom_Vessel_onlyBaby : public Vessel {
 public:
  COMPONENT(BabyRoom_Vessel_onlyBaby, Vessel)
  bool CanInVessel(Goods& goods) override;
};

/// A cot, in which a baby lies down and sleeps.
class BabyCot : public Ho_BedVesselTest {
 public:
  COMPONENT(BabyCot, Ho_BedVesselTest)

  BabyCot() { interType = InterType::baby_bed; }
  bool CanInVessel(Goods& goods) override;
  using Base::InitInVessel;
  bool InitInVessel(Goods& goods) override;
  void SettleAsAuthored(Goods& goods) override;

 protected:
  void OnChildAdded(Goods& goods) override;
  void OnChildRemoved(Goods& goods) override;
};

}  // namespace tt
