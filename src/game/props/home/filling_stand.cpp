/*
 * Serving runs from the vessel's events to the skeleton's: a cup that arrives empty starts the
 * motion, and the end of that motion fills it. The cup is shared between the handlers through
 * childitem, which is null while no cup stands here.
 */
#include "game/props/home/filling_stand.h"

#include "engine/skeleton/skeleton.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Furn_SuiBing);

namespace {

constexpr std::string_view kServe = "dian";

}  // namespace

void Furn_SuiBing::Start() {
  vessel = node().Get<Vessel>();
  skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  if (!vessel) return;
  // A cup already here is only remembered, because the listeners are attached after this loop.
  for (const Ref<Goods>& goods : vessel->childGoodss) {
    if (const Ref<Cup> cup = goods.As<Cup>()) childitem = cup;
  }
  vessel->onChildAdded.Add(this, &Furn_SuiBing::OnChildAdd);
  vessel->onChildRemoved.Add(this, &Furn_SuiBing::OnChildRemove);
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Furn_SuiBing::State_Complete);
}

void Furn_SuiBing::OnChildAdd(Goods& goods) {
  childitem = Ref(goods).As<Cup>();
  // A cup that is not empty stays remembered but starts nothing, so the vessel remains open.
  if (!childitem || !childitem->isEmpty) return;
  vessel->SetVesselCanUse(false);
  // A lock, not the saved switch: a save in the middle must not leave the cup untouchable for good.
  childitem->LockTouch();
  if (skeletonAnimation) skeletonAnimation->Play(kServe);
}

void Furn_SuiBing::OnChildRemove(Goods& goods) {
  if (childitem.get() == Ref(goods).As<Cup>().get()) childitem = nullptr;
}

void Furn_SuiBing::State_Complete(TrackEntry& entry) {
  if (entry.Name() != kServe) return;
  // Opened before the cup is tested, so a cup taken away meanwhile does not keep the stand shut.
  if (vessel) vessel->SetVesselCanUse(true);
  if (!childitem) return;
  childitem->UnlockTouch();
  const std::string drink = childitem->waterName.empty() ? waterName : childitem->waterName;
  childitem->ChangeCupState(drink);
  const Ref<Node> parent = childitem->node().Parent();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, parent ? parent->Parent() : nullptr, childitem->pos());
}

}  // namespace tt
