/*
 * Keeps the flames and the steam in step with `offToggle`, which is true while the stove burns. A
 * pot that lands on the stove is given that state and one lifted off is given false. The pot keeps
 * the answer in `canplay` and combines it with a look at its own contents, so either a change of
 * fire or a change of food can start or stop the steam.
 */
#include "game/props/home/stove.h"

#include "engine/render/particle_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/goods/food.h"

namespace tt {

DEFINE_TYPE(Palace_Vessel_Guo);
DEFINE_TYPE(TevPotSmoke);

namespace {

constexpr float kCheckDelay = 0.1f;

}  // namespace

// The stove

void Palace_Vessel_Guo::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Palace_Vessel_Guo::AddGuo);
  onChildRemoved.Add(this, &Palace_Vessel_Guo::RemoveGuo);
  EventManager::Register(EventID::ApplyRoomData_Done, this, &Palace_Vessel_Guo::CheckGuo);
}

void Palace_Vessel_Guo::AddGuo(Goods& goods) { ShowSmokeOf(goods, offToggle); }

void Palace_Vessel_Guo::RemoveGuo(Goods& goods) { ShowSmokeOf(goods, false); }

// `offToggle` is read when the delay ends, not when the call is made, so a switch turned within
// that 0.1 second still counts.
void Palace_Vessel_Guo::CheckGuo() {
  DelayCall(this, kCheckDelay, [this] {
    ShowSteam();
    ShowFire();
  });
}

void Palace_Vessel_Guo::ShowFire() {
  if (!fireEffect) return;
  fireEffect->node().SetActive(offToggle);
  offToggle ? fireEffect->Play() : fireEffect->Stop();
}

// The pot's steam

void TevPotSmoke::Start() {
  goods = node().Get<Goods>();
  if (food) {
    food->onChildAdded.Add(this, [this](Goods& added) {
      if (canplay && Ref(added).Is<Food>()) Play(true);
    });
    food->onChildRemoved.Add(this, [this](Goods& removed) {
      // Looks again instead of just stopping, as other food may remain: with two pieces in the
      // pot, taking one leaves it steaming.
      if (canplay && Ref(removed).Is<Food>()) Shuaxin();
    });
  }
  // The listeners report only later changes, so food that is already inside is counted here.
  Shuaxin();
  // `canplay` stays as it was, so the next food put in can start the steam again.
  if (goods) goods->onTouchDown.Add(this, [this] { Play(false); });
}

void TevPotSmoke::Check() {
  if (food) {
    food->onChildAdded.RemoveAll(this);
    food->onChildRemoved.RemoveAll(this);
  }
  if (goods) goods->onTouchDown.RemoveAll(this);
}

void TevPotSmoke::Shuaxin() {
  if (canplay) Play(HoldsFood());
}

void TevPotSmoke::ShowHideSmoke(bool needShow) {
  // Set before Shuaxin, which does nothing while the flag is false.
  canplay = needShow;
  needShow ? Shuaxin() : Play(false);
}

bool TevPotSmoke::HoldsFood() const {
  if (!food) return false;
  for (const Ref<Goods>& each : food->childGoodss) {
    if (each && each.Is<Food>()) return true;
  }
  return false;
}

void TevPotSmoke::Play(bool isOn) {
  if (!smoke) return;
  isOn ? smoke->Play() : smoke->Stop();
}

}  // namespace tt
