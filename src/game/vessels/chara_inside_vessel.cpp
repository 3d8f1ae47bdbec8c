#include "game/vessels/chara_inside_vessel.h"

namespace tt {

void ICharaInsideVesselPar::ListSlots() {
  childCharaVesselDic.clear();
  for (const Ref<CharaInsideVessel>& slot : OwnerNode().GetAllBelow<CharaInsideVessel>(Search::All)) {
    // Whoever is being carried has slots of their own.
    if (slot->insideVesselPar().get() == this) childCharaVesselDic[slot->Mytitle].push_back(slot);
  }
}

const CharaSlots& ICharaInsideVesselPar::SlotsOf(_MyTitleEnum kind) const {
  static const CharaSlots kNone;
  const auto found = childCharaVesselDic.find(kind);
  return found != childCharaVesselDic.end() ? found->second : kNone;
}

Node& ICharaInsideVesselPar::OwnerNode() { return dynamic_cast<Component&>(*this).node(); }

void CharaInsideVessel::InitAll() {
  Base::InitAll();
  insideVesselPar();
}

Ref<ICharaInsideVesselPar> CharaInsideVessel::insideVesselPar() {
  if (!owner) owner = node().GetAbove<ICharaInsideVesselPar>();
  return owner;
}

}  // namespace tt
