#include "game/props/home/toy_chest.h"

#include "game/characters/humanoid.h"

namespace tt {

DEFINE_TYPE(ToyChestVessel);

namespace {

void Seat(Goods& goods, bool isSitDown) {
  if (auto* sitter = dynamic_cast<ISitChair*>(&goods)) isSitDown ? sitter->SitDown() : sitter->StandUp();
}

}  // namespace

void ToyChestVessel::InitAll() {
  Base::InitAll();
  // Also as she is put back at a visit, from her record.
  onChildAdded.Add(this, [](Goods& goods) { Seat(goods, true); });
  onChildRemoved_B.Add(this, [](Goods& goods) { Seat(goods, false); });
}

bool ToyChestVessel::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Seat(goods, true);
  return true;
}

Vec3 ToyChestVessel::GetEndPosInVessel(Goods& goods, Vec3 dropPos) {
  Vec3 spot = Base::GetEndPosInVessel(goods, dropPos);
  if (dynamic_cast<ISitChair*>(&goods)) spot.y -= sitterSink;
  return spot;
}

}  // namespace tt
