/*
 * Keeps flame, steam and cooking sound in step with what stands on the hob. For a stand, offToggle
 * is the state and the particles only follow it; for a ToggleFire the particles themselves are the
 * state. Pots are reached through IToy_Guo, while a wok listens for its own entering and leaving
 * of a hob and switches the steam of its food. After a load or a rebuild, CheckGuo brings
 * everything into agreement a moment later.
 */
#include "game/props/home/hob.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/props/steam.h"

namespace tt {

DEFINE_TYPE(Guo);
DEFINE_TYPE(MyHome_ChaoGuo);
DEFINE_TYPE(VesselGuoSaveData);
DEFINE_TYPE(PotStand);
DEFINE_TYPE(VesselGuo);
DEFINE_TYPE(ToggleFire);

namespace {

constexpr float kCheckDelay = 0.1f;
constexpr float kKnobRestSeconds = 0.5f;

}  // namespace

// The wok

void MyHome_ChaoGuo::InitAll() {
  Base::InitAll();
  foodVessel->onChildAddedFin.Add(this, [this](Goods& food) {
    // Food added later steams only if the burner is lit at that moment; there is no steam for a
    // wok off the hob.
    if (IsOverFire()) SteamOn(food);
  });
  foodVessel->onChildRemoved.Add(this, [](Goods& food) { SteamOff(food); });
  onInVessel.Add(this, [this](Vessel& vessel) {
    if (Ref(vessel).Is<VesselGuo>()) SwitchAllSteamFun(true);
  });
  onOutVessel.Add(this, [this](Vessel& vessel) {
    if (Ref(vessel).Is<VesselGuo>()) SwitchAllSteamFun(false);
  });
}

void MyHome_ChaoGuo::Init_DoneData() {
  Base::Init_DoneData();
  if (IsOverFire()) SwitchAllSteamFun(true);
}

void MyHome_ChaoGuo::SwitchAllSteamFun(bool isActive) { SwitchAllSteam(*foodVessel, isActive); }

bool MyHome_ChaoGuo::IsOverFire() const {
  if (!parentVessel.Is<VesselGuo>()) return false;
  // Asks the burner on or above the hob, not the hob's own offToggle.
  const Ref<ToggleFire> burner = parentVessel->node().GetAbove<ToggleFire>();
  return burner && burner->IsPlaying();
}

// What a pot stands on

Vec3 PotStand::GetEndPosInVessel(Goods& goods, Vec3) {
  const Ref<IToy_Guo> pot = goods.node().Get<IToy_Guo>();
  // Puts the pot's resting point on the stand's first child: with that child at y 1 and an offset
  // of y -0.5, the pot ends at y 1.5.
  return node().Child(0).LocalPosition() - (pot ? pot->GetOffset() : Vec3(0));
}

void PotStand::ClickFunc() {
  // An ignored tap does not restart the wait: of taps at 0, 0.3 and 0.6 seconds, the first and the
  // third count.
  if (lstClick && Time::Now() - *lstClick < kKnobRestSeconds) return;
  lstClick = Time::Now();
  offToggle = !offToggle;
  ShowFire();
  ShowSteam();
}

void PotStand::ShowSteam() {
  for (const Ref<Goods>& goods : childGoodss) {
    if (goods) ShowSmokeOf(*goods, offToggle);
  }
}

void PotStand::ShowSmokeOf(Goods& goods, bool needShow) {
  if (const Ref<IToy_Guo> pot = goods.node().Get<IToy_Guo>()) pot->ShowHideSmoke(needShow);
}

// The hob

void VesselGuo::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &VesselGuo::AddGuo);
  onChildRemoved.Add(this, &VesselGuo::RemoveGuo);
  EventManager::Register(EventID::ApplyRoomData_Done, this, &VesselGuo::CheckGuo);
}

void VesselGuo::LoadFrom(const VesselGuoSaveData& data) {
  offToggle = data.isOpen;
  // At once, since a wok asks the flame at the end of the same rebuild.
  ShowFire();
}

void VesselGuo::OnCollect() {
  Base::OnCollect();
  cooking.Stop();
}

bool VesselGuo::InitInVessel(Goods& goods) {
  // The check is delayed, so asking for it before the base has placed the pot does no harm.
  CheckGuo();
  return Base::InitInVessel(goods);
}

void VesselGuo::AddGuo(Goods& goods) {
  ShowSmokeOf(goods, offToggle);
  OpenFire();
}

void VesselGuo::RemoveGuo(Goods& goods) {
  ShowSmokeOf(goods, false);
  CloseFire();
}

void VesselGuo::OpenFire() {
  // The exchange returns the former state, so the flames are started only when the hob was off.
  if (!std::exchange(offToggle, true)) ShowFire();
}

void VesselGuo::CloseFire() {
  // Also when the knob has put the flame out already, since the knob leaves the sound on.
  cooking.Stop();
  if (std::exchange(offToggle, false)) ShowFire();
}

void VesselGuo::CheckGuo() {
  // offToggle is read when the 0.1 seconds are over, so a change made in the meantime counts.
  DelayCall(this, kCheckDelay, [this] {
    Log::Debug("煤气灶开关：{}", offToggle);
    ShowFire();
    ShowSteam();
    if (!offToggle) return cooking.Stop();
    // A hob that is not active in the scene starts no sound.
    if (node().ActiveInHierarchy()) cooking.Start(cookingAudio, pos());
  });
}

void VesselGuo::ShowFire() { offToggle ? fireEffect->Play() : fireEffect->Stop(); }

// The burner

void ToggleFire::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] { IsPlaying() ? fire->Stop() : fire->Play(); });
}

// No flag is kept beside the particle system, so the tap and the woks above read the same state.
bool ToggleFire::IsPlaying() const { return fire->IsEmitting(); }

}  // namespace tt
