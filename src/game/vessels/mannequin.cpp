/*
 * Gives a shop dummy its slots and arm nodes, and lets its head take only TouShi that the base
 * accepts.
 */
#include "game/vessels/mannequin.h"

#include "game/goods/head_wear.h"

namespace tt {

DEFINE_TYPE(RenModel);
DEFINE_TYPE(ModelTouVessel);

void RenModel::InitAll() {
  Base::InitAll();
  ListSlots();
  lArmTf = node().FindDeep("LArm");
  rArmTf = node().FindDeep("RArm");
}

bool ModelTouVessel::CanInVessel(Goods& goods) { return Ref(goods).Is<TouShi>() && Base::CanInVessel(goods); }

}  // namespace tt
