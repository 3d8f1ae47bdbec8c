#include "game/places/dragon_island/incubator.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/core/events/event_manager.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/places/dragon_island/dragons.h"

namespace tt {

DEFINE_TYPE(Kux_FuDanVessel);
DEFINE_TYPE(Kux_FuDan);

bool Kux_FuDanVessel::CanInVessel(Goods& goods) {
  const Ref<Kux_FuDan> incubator = node().Get<Kux_FuDan>();
  return (!incubator || incubator->Takes(goods)) && Base::CanInVessel(goods);
}

bool Kux_FuDan::IsEgg(const Goods& goods) { return goods.node().Name().find(kEggName) != std::string::npos; }

void Kux_FuDan::OnCreate() {
  if (!vessel) vessel = node().Get<Vessel>();
  if (vessel) vessel->onChildAdded.Add(this, &Kux_FuDan::OnEntered);
  if (collButton) collButton->onTouchClick.Add(this, &Kux_FuDan::Hatch);
  EventManager::Register(EventID::DoneLoading, this, &Kux_FuDan::DoneLoading);
}

void Kux_FuDan::OnDestroy() { EventManager::UnRegister(EventID::DoneLoading, this); }

// Anything else would be kept in for good: nothing but hatching lets a goods out, and that frees only eggs.
bool Kux_FuDan::Takes(Goods& goods) const { return IsEgg(goods) && !HoldsEgg(); }

// The lock is a touch lock, which a save does not record, so it is laid on again here. Only an egg is kept in: a baby
// that hatched and was left there is free to be taken out.
void Kux_FuDan::DoneLoading() {
  if (!vessel) return;
  for (const Ref<Goods>& goods : vessel->node().GetAllBelow<Goods>(Search::All)) {
    if (goods && IsEgg(*goods)) goods->LockTouch();
  }
  ShowFull(HoldsEgg());
}

void Kux_FuDan::OnEntered(Goods& goods) {
  if (!IsEgg(goods)) return;
  goods.LockTouch();
  ShowFull(true);
}

bool Kux_FuDan::HoldsEgg() const {
  if (!vessel) return false;
  const std::vector<Ref<Goods>> inside = vessel->node().GetAllBelow<Goods>(Search::All);
  return std::ranges::any_of(inside, [](const Ref<Goods>& goods) { return goods && IsEgg(*goods); });
}

void Kux_FuDan::Hatch() {
  if (!vessel || !HoldsEgg()) return;
  const int kind = baseId + Random::Range(0, std::max(1, MaxCount));
  for (const Ref<Goods>& goods : vessel->node().GetAllBelow<Goods>(Search::All)) {
    if (goods && IsEgg(*goods)) SpawnManager::MyDestory(Ref<IEntityBase>(goods.get()), true);
  }
  Node& spot = vessel->node().ChildCount() > 0 ? vessel->node().Child(0) : vessel->node();
  if (const Ref<Goods> baby = SpawnManager::CreateObject(kind, vessel->node(), spot.Position()).Get<Goods>()) {
    baby->node().SetActive(true);
    vessel->InVessel_Rebuild(*baby);
  }
  ShowEffect(effect, node(), effectParent ? effectParent->Position() : node().Position(), kEffectSeconds);
  ShowFull(false);
}

void Kux_FuDan::ShowFull(bool full) {
  if (zhanshi) zhanshi->SetActive(!full);
  if (fudan) fudan->SetActive(full);
  // A baby left inside does not keep the next egg out.
  if (vessel) vessel->SetVesselCanUse(!full);
}

}  // namespace tt
