/*
 * Keeps steam and touch locks in step with where pots, lids and food are. The wok and the pot
 * listen to two sides: their own move on or off the stove switches the steam of all their food,
 * and food put in or taken out is switched by itself. Events cover play, while Init_DoneData sets
 * the same state after a load. The grill needs no such test of place and steams food directly.
 */
#include "game/places/monster_restaurant/stove.h"

#include "game/characters/baby.h"
#include "game/props/steam.h"

namespace tt {

DEFINE_TYPE(Qob_ChaoGuo);
DEFINE_TYPE(Qob_KaiFangTangGuo);
DEFINE_TYPE(Qob_ZaoTaiVessel);
DEFINE_TYPE(Qob_ShaoKaoVessel);

namespace {

bool IsStove(const Ref<Vessel>& vessel) { return vessel.Is<Qob_ZaoTaiVessel>(); }

void SteamFoodOn(Goods& goods) {
  if (goods.IsFood()) SteamOn(goods);
}

void SteamFoodOff(Goods& goods) {
  if (goods.IsFood()) SteamOff(goods);
}

}  // namespace

// The wok

void Qob_ChaoGuo::InitAll() {
  Base::InitAll();
  // Whatever is added to the lid place counts as the lid: it closes the food place, and its
  // removal opens it again.
  guogaiVessel->onChildAdded.Add(this, [this](Goods&) { SwitchVesselFun(*foodVessel, false); });
  guogaiVessel->onChildRemoved.Add(this, [this](Goods&) { SwitchVesselFun(*foodVessel, true); });
  // Food added away from the stove stays without steam until the wok is set down there, when
  // onInVessel lights it all.
  foodVessel->onChildAddedFin.Add(this, [this](Goods& food) {
    if (IsOnStove()) SteamOn(food);
  });
  // Needs no stove test: food that leaves the wok must not carry steam along, wherever the wok
  // stands.
  foodVessel->onChildRemoved.Add(this, [](Goods& food) { SteamOff(food); });
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (IsStove(vessel)) SwitchAllSteamFun(true);
  });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (IsStove(vessel)) SwitchAllSteamFun(false);
  });
}

void Qob_ChaoGuo::Init_DoneData() {
  Base::Init_DoneData();
  // Both ways, since the lid's hold on the food is a lock that no save keeps.
  SwitchVesselFun(*foodVessel, guogaiVessel->childGoodss.empty());
  if (IsOnStove()) SwitchAllSteamFun(true);
}

// Works on two levels: the vessel's own switch governs the place, and the lock on each piece
// governs what already lies there. Both must change together, or a lid would cover food that could
// still be pulled out.
void Qob_ChaoGuo::SwitchVesselFun(Vessel& vessel, bool active) {
  vessel.SetVesselCanUse(active);
  for (const Ref<Goods>& goods : vessel.GoodsInside()) {
    if (!goods) continue;
    active ? goods->UnlockTouch() : goods->LockTouch();
  }
}

void Qob_ChaoGuo::SwitchAllSteamFun(bool active) { SwitchAllSteam(*foodVessel, active); }

bool Qob_ChaoGuo::IsOnStove() const { return IsStove(parentVessel); }

// The pot

void Qob_KaiFangTangGuo::InitAll() {
  Base::InitAll();
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (IsStove(vessel)) SwitchAllSteamFun(true);
  });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (IsStove(vessel)) SwitchAllSteamFun(false);
  });
  // The same pairing as in the wok: steam comes on for food added on the stove, and goes off for
  // food taken out anywhere.
  foodVessel->onChildAddedFin.Add(this, [this](Goods& food) {
    if (IsOnStove()) SteamOn(food);
  });
  foodVessel->onChildRemoved.Add(this, [](Goods& food) { SteamOff(food); });
}

void Qob_KaiFangTangGuo::Init_DoneData() {
  Base::Init_DoneData();
  // A rebuild raises no events, so a pot saved on the stove lights its steam here.
  if (IsOnStove()) SwitchAllSteamFun(true);
}

void Qob_KaiFangTangGuo::SwitchAllSteamFun(bool active) { SwitchAllSteam(*foodVessel, active); }

bool Qob_KaiFangTangGuo::IsOnStove() const { return IsStove(parentVessel); }

// The stove

Qob_ZaoTaiVessel::Qob_ZaoTaiVessel() {
  Mytitle = _MyTitleEnum::shelf;
  maxCount = 1;
  pointCount = 1;
}

bool Qob_ZaoTaiVessel::CanInVessel(Goods& goods) {
  const bool isPot = goods.node().Get<Qob_ChaoGuo>() || goods.node().Get<Qob_KaiFangTangGuo>();
  // The kind is tested first; a pot or wok must still pass the base's own rules.
  return isPot && Base::CanInVessel(goods);
}

// The grill

void Qob_ShaoKaoVessel::InitAll() {
  Base::InitAll();
  // Goods other than food may lie here too, and the helpers pass over them.
  onChildAddedFin.Add(this, [](Goods& goods) { SteamFoodOn(goods); });
  onChildRemoved.Add(this, [](Goods& goods) { SteamFoodOff(goods); });
}

bool Qob_ShaoKaoVessel::InitInVessel(Goods& goods) {
  // Goods put back at set-up come through here, so their steam is lit here and not left to the
  // added event.
  SteamFoodOn(goods);
  return Base::InitInVessel(goods);
}

bool Qob_ShaoKaoVessel::CanInVessel(Goods& goods) { return !goods.node().Get<Ho_Baby>() && Base::CanInVessel(goods); }

}  // namespace tt
