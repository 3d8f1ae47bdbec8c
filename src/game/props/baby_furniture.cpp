/*
 * Limits two kinds of seat to babies, and makes the cot put a baby to sleep on arrival and wake it
 * when it leaves.
 */
#include "game/props/baby_furniture.h"

#include "game/characters/baby.h"

namespace tt {

DEFINE_TYPE(BabyRoom_Vessel_onlyBaby);
DEFINE_TYPE(BabyCot);

bool BabyRoom_Vessel_onlyBaby::CanInVessel(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }

bool BabyCot::CanInVessel(Goods& goods) { return Ref(goods).Is<Ho_Baby>(); }

bool BabyCot::InitInVessel(Goods& goods) {
  // The baby test must pass first, since the next line requires a Ho_Baby on the node.
  if (!CanInVessel(goods) || !Base::InitInVessel(goods)) return false;
  goods.node().Require<Ho_Baby>().AddTrigger(this);
  return true;
}

void BabyCot::SettleAsAuthored(Goods& goods) {
  Base::SettleAsAuthored(goods);
  goods.node().Require<Ho_Baby>().SetAsleep(true);
}

void BabyCot::OnChildAdded(Goods& goods) {
  Ho_Baby& baby = goods.node().Require<Ho_Baby>();
  baby.SwitchToward(kFacingLeft);
  baby.SetAsleep(true);
  // Paired with RemoveTrigger in OnChildRemoved.
  baby.AddTrigger(this);
  baby.SendSelected(1, this);
}

void BabyCot::OnChildRemoved(Goods& goods) {
  Ho_Baby& baby = goods.node().Require<Ho_Baby>();
  baby.SetAsleep(false);
  baby.RemoveTrigger(this);
  baby.SendSelected(-1);
}

}  // namespace tt
