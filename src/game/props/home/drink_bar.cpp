/*
 * Fills cups in two ways. The tap runs a routine while it is open, which looks for cups under the
 * stream twice, half a second apart, and fills those found both times; the vessel fills a cup as
 * soon as it has been added. Both ask the cup whether it takes the drink before changing its
 * state.
 */
#include "game/props/home/drink_bar.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Furn_YinLiaoTong);
DEFINE_TYPE(Palace_CoffeeVessel);

namespace {

/// A cup fills only if it is under the stream at two looks this far apart.
constexpr float kLookSeconds = 0.5f;

}  // namespace

void Furn_YinLiaoTong::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    isOpen = !isOpen;
    SwitchFun();
  });
}

void Furn_YinLiaoTong::SwitchFun() {
  // Stopping comes first in either case: it ends the endless loop of AddWater on closing, and
  // keeps two loops from running side by side.
  pouring.Stop();
  if (isOpen) {
    if (theEffect) theEffect->Play();
    pouring = StartRoutine(AddWater());
  } else if (theEffect) {
    theEffect->Stop();
  }
}

std::vector<Ref<Cup>> Furn_YinLiaoTong::CupsUnder() const {
  std::vector<Ref<Cup>> cups;
  if (!water_Coll2D) return cups;
  for (const Ref<IDragHitTar>& target : HitSth::DragTargetsUnder(*water_Coll2D)) {
    if (auto* cup = dynamic_cast<Cup*>(target.get())) cups.emplace_back(cup);
  }
  return cups;
}

Task Furn_YinLiaoTong::AddWater() {
  for (;;) {
    // A cup that arrives between looks waits for the next pair: put there at 0.2 seconds, it is
    // first seen at 0.5 and filled at 1.
    const std::vector<Ref<Cup>> before = CupsUnder();
    canAddWater = !before.empty();
    co_await Seconds(kLookSeconds);
    if (!canAddWater) continue;
    const std::vector<Ref<Cup>> after = CupsUnder();
    for (const Ref<Cup>& cup : before) {
      // A cup may be gone altogether after the wait, so the reference is tested before its place.
      if (!cup || std::ranges::find(after, cup) == after.end()) continue;
      if (!cup->isEmpty || !cup->CanAddWater(waterName)) continue;
      PlaySound(SoundType::addCoffee);
      cup->ChangeCupState(waterName);
    }
  }
}

void Palace_CoffeeVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &Palace_CoffeeVessel::CheckCup);
  if (effect) effect->node().SetActive(false);
}

void Palace_CoffeeVessel::OnCollect() {
  Base::OnCollect();
  onChildAddedFin.RemoveAll(this);
}

void Palace_CoffeeVessel::CheckCup(Goods& goods) {
  const Ref<Cup> cup = Ref(goods).As<Cup>();
  if (!cup || !cup->CanAddWater(waterName)) return;
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_food_white, {}, cup->pos());
  cup->ChangeCupState(waterName);
}

}  // namespace tt
