/*
 * Holds the hands of characters still while they stand in certain vessels, turns whoever enters
 * the turnstile, and masks the skeletons of whoever is in a masked vessel. For hands and masks,
 * entering sets the state and leaving undoes it. Goods that are already inside are covered apart
 * from that: InitInVessel does it for hands and MaskAll for masks.
 */
#include "game/places/fish_bus/fish_bus_vessels.h"

#include "engine/skeleton/skeleton.h"
#include "game/characters/humanoid.h"
#include "game/core/events/event_manager.h"
#include "game/goods/goods.h"
#include "game/goods/toward.h"

namespace tt {

DEFINE_TYPE(FishBus_Vessel_CloseHand);
DEFINE_TYPE(FishBus_Vessel_CloseHand_WithInter);
DEFINE_TYPE(Qob_ZhaJiVessel);
DEFINE_TYPE(FishBus_CharaVesselWithMask);
DEFINE_TYPE(Ho_BookToy);

namespace {

/// Her own characters as well as the townsfolk: whoever has hands.
bool HasHands(Goods& goods) { return bool(Ref(goods).As<Humanoid>()); }

// Only child vessels titled as hands are switched, so her other vessels stay as they were.
void SetHandsCanUse(Goods& goods, bool canUse) {
  if (!HasHands(goods)) return;
  for (const Ref<Vessel>& vessel : goods.childVessel) {
    if (vessel && vessel->Mytitle == _MyTitleEnum::characters_hand) vessel->SetVesselCanUse(canUse);
  }
}

}  // namespace

// Hands held

void FishBus_Vessel_CloseHand::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [](Goods& goods) { SetHandsCanUse(goods, false); });
  onChildRemoved.Add(this, [](Goods& goods) { SetHandsCanUse(goods, true); });
}

bool FishBus_Vessel_CloseHand::InitInVessel(Goods& goods) {
  // Goods that the base refuses keep their hands usable, as they were not taken in.
  if (!Base::InitInVessel(goods)) return false;
  SetHandsCanUse(goods, false);
  return true;
}

// Unlike a plain spot with motions, a rebuild lists her motions again as well as holding her hands: she is offered the
// same after a restart as before it.
bool FishBus_Vessel_CloseHand_WithInter::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  SetHandsCanUse(goods, false);
  return true;
}

void FishBus_Vessel_CloseHand_WithInter::OnChildAdded(Goods& goods) {
  Base::OnChildAdded(goods);
  SetHandsCanUse(goods, false);
}

void FishBus_Vessel_CloseHand_WithInter::OnChildRemoved(Goods& goods) {
  Base::OnChildRemoved(goods);
  SetHandsCanUse(goods, true);
}

// The turnstile

void Qob_ZhaJiVessel::OnChildAdded(Goods& goods) {
  // Goods that are no Humanoid, or that cannot turn, give an empty `facing` and go straight on to
  // the base.
  if (const auto facing = Ref(goods).As<Humanoid>().As<IToward>(); facing && charaTowards != 0)
    facing->SwitchToward(charaTowards);
  Base::OnChildAdded(goods);
}

// The masked window

void FishBus_CharaVesselWithMask::Start() {
  _v = node().Get<Vessel>();
  if (!_v) return;
  _v->onChildAdded.Add(this, [this](Goods& goods) { SetMask(goods, maskType); });
  _v->onChildRemoved.Add(this, [this](Goods& goods) { SetMask(goods, MaskInteraction::None); });
  // A second sweep once the room's entities have been created, for anybody inside by then.
  EventManager::Register(EventID::CreatRoomEntity_Done, this, &FishBus_CharaVesselWithMask::MaskAll);
  MaskAll();
}

void FishBus_CharaVesselWithMask::OnEnable() { MaskAll(); }

void FishBus_CharaVesselWithMask::MaskAll() {
  // `_v` is empty until Start has found it, so an earlier OnEnable does nothing. While the node is
  // inactive the sweep is left to the next OnEnable.
  if (!_v || !node().ActiveInHierarchy()) return;
  for (const Ref<Goods>& goods : _v->GoodsInside()) {
    if (goods) SetMask(*goods, maskType);
  }
}

void FishBus_CharaVesselWithMask::SetMask(Goods& goods, MaskInteraction mask) const {
  if (!HasHands(goods)) return;
  const Ref<Node> body = goods.node().Find("base");
  if (!body) return;
  for (const Ref<Skeleton>& skeleton : body->GetAllBelow<Skeleton>(Search::All)) {
    if (skeleton) skeleton->maskInteraction = mask;
  }
}

}  // namespace tt
