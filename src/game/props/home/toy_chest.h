#pragma once

#include "game/props/home/vessel_rules.h"

namespace tt {

/// A toy chest, which takes anything but a baby. Whoever is put in it sits down in it, `sitterSink` below where a
/// toy would stand, so that she sits inside as a child plays in a toy box; taken out, she stands again.
class ToyChestVessel : public Vessel_Furn_bx {
 public:
  COMPONENT(ToyChestVessel, Vessel_Furn_bx, sitterSink)
  void InitAll() override;
  bool InitInVessel(Goods& goods) override;
  Vec3 GetEndPosInVessel(Goods& goods, Vec3 dropPos) override;

  float sitterSink = 0;
};

}  // namespace tt
