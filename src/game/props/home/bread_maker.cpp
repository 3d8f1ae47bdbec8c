#include "game/props/home/bread_maker.h"

#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/touch/my_coll_button.h"

namespace tt {

DEFINE_TYPE(HD_Mianbaoji);
DEFINE_TYPE(HD_MianBao);

namespace {

/// Where a loaf comes to rest, its top out of the slot: in the machine's space, whose origin is the slot's mouth.
constexpr float kRisenY = 0.1f;
constexpr float kRiseSeconds = 0.5f;
/// How long a loaf put back in sits low before it rises again.
constexpr float kSinkSeconds = 0.8f;

}  // namespace

void HD_Mianbaoji::InitAll() {
  Base::InitAll();
  collButton = node().Get<MyCollButton>();
  if (collButton) collButton->onTouchClick.Add(this, &HD_Mianbaoji::OnClick);
}

void HD_Mianbaoji::OnCollect() {
  Base::OnCollect();
  StopAll();
}

void HD_Mianbaoji::OnDele() {
  Base::OnDele();
  StopAll();
}

void HD_Mianbaoji::StopAll() {
  pendingLift.Stop();
  SetVesselCanUse(true);
  // Its end unlocks the loaf, so that one taken away with the machine is not left frozen.
  MoveY.Complete();
}

bool HD_Mianbaoji::CanInVessel(Goods& goods) {
  return goods.saveEntity().id().IsSameBaseId(BaseID) && Base::CanInVessel(goods);
}

bool HD_Mianbaoji::CanClick() const { return node().GetAllBelow<Goods>(Search::All).empty(); }

void HD_Mianbaoji::OnClick() {
  if (!CanClick()) return;
  const Ref<Goods> loaf = SpawnManager::CreateObject(BaseID, node(), node().Child(0).Position()).Get<Goods>();
  if (!loaf) return;
  SetVesselCanUse(false);
  loaf->SetLocalScale(Vec3(1));
  Lift(*loaf);
}

void HD_Mianbaoji::HowDoInVessel(Goods& goods, Vec3 dropPos) {
  Base::HowDoInVessel(goods, dropPos);
  SetVesselCanUse(false);
  goods.LockTouch();
  pendingLift.Stop();
  pendingLift = DelayCall(this, kSinkSeconds, [this, loaf = Ref(goods)] {
    if (loaf) Lift(*loaf);
  });
}

void HD_Mianbaoji::Lift(Goods& loaf) {
  // A lock, not the saved switch: leaving in the middle must not freeze the loaf for good.
  loaf.LockTouch();
  // An earlier lift ends where it was going, so that its loaf is not left locked.
  MoveY.Complete();
  MoveY = Tweens::LocalMoveY(loaf.node(), kRisenY, kRiseSeconds).OnComplete(this, [this, done = Ref(loaf)] {
    EndLift(done);
  });
  // In the loaf's own slot, so that a save in the meantime records it risen.
  loaf.moveY_Tween = MoveY;
}

void HD_Mianbaoji::EndLift(Ref<Goods> loaf) {
  SetVesselCanUse(true);
  if (loaf) loaf->UnlockTouch();
}

}  // namespace tt
