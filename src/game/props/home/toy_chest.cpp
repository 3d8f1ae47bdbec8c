#include "game/props/home/toy_chest.h"

#include "game/characters/humanoid.h"

namespace tt {

DEFINE_TYPE(ToyChestVessel);

void ToyChestVessel::InitAll() {
  Base::InitAll();
  // Also as she is put back at a visit, from her record.
  onChildAdded.Add(this, [](Goods& goods) { SitOrStand(goods, true); });
  onChildRemoved_B.Add(this, [](Goods& goods) { SitOrStand(goods, false); });
}

bool ToyChestVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  SitOrStand(goods, true);
  return true;
}

Vec3 ToyChestVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 spot = Base::GetEndPosInVessel(goods, dropPos);
  if (dynamic_cast<ISitChair*>(&goods)) spot.y -= sitterSink;
  return spot;
}

}  // namespace tt
