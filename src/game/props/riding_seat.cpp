/*
 * Hides a rider's leg while he sits in the saddle, and scales a skeleton's bone to nothing while
 * the node that stands for it is inactive. The leg goes once the rider has settled or is restored,
 * and returns as he leaves; BackBan and BackScene show and hide it in between.
 */
#include "game/props/riding_seat.h"

#include "engine/skeleton/skeleton.h"
#include "game/goods/bag_ban_goods.h"
#include "game/goods/human_size.h"

namespace tt {

DEFINE_TYPE(Chair_RideHorse);
DEFINE_TYPE(SkeletonLimb);

void Chair_RideHorse::Start() {
  Base::Start();
  onChildAddedFin.Add(this, [this](Goods& rider) { ShowLeg(rider, false); });
  onChildRemoved_B.Add(this, [this](Goods& rider) { ShowLeg(rider, true); });
}

bool Chair_RideHorse::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  ShowLeg(goods, false);
  return true;
}

void Chair_RideHorse::BackBan(BagBanGoods_Back& goods) { ShowLeg(goods, true); }

void Chair_RideHorse::BackScene(BagBanGoods_Back& goods) { ShowLeg(goods, false); }

void Chair_RideHorse::ShowLeg(Goods& rider, bool shown) const {
  if (!Ref(rider).Is<IHumanSize>()) return;
  if (const Ref<Node> leg = rider.node().FindDeep(hideLegName)) leg->SetActive(shown);
}

void SkeletonLimb::OnDisable() {
  // Not when the whole figure is put away.
  if (!node().ActiveSelf()) Show(false);
}

void SkeletonLimb::Show(bool shown) {
  // The flag takes the new state and yields the old one in one step, so a repeated call leaves the
  // bone alone.
  if (std::exchange(isHidden, !shown) == !shown) return;
  node().GetAbove<Skeleton>()->GetBone(bone).SetScale(Vec2(shown ? 1 : 0));
}

}  // namespace tt
