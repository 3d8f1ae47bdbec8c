/*
 * Runs the life of effects that clear themselves away. InitCycle starts a timer from the
 * template's values, DelayDestroy replaces it, and Expire hands the node to the spawner.
 * Qob_Effect keeps a separate timer, which PlayEffectFun restarts.
 */
#include "game/core/entity/effect.h"

#include "engine/core/time.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(Effect);
DEFINE_TYPE(Qob_FoodHotSteamEffect);
DEFINE_TYPE(WaterDropEffect);
DEFINE_TYPE(Qob_Effect);

namespace {

constexpr float kCrumbsSeconds = 2;

}  // namespace

void Effect::InitAll() {
  Base::InitAll();
  ps = node().Get<ParticleSystem>();
  sortingGroup = node().Get<SortingGroup>();
}

void Effect::InitCycle() {
  Base::InitCycle();
  DelayDestroy(destroyType, delayTime);
}

void Effect::DelayDestroy(DestroyType type, float seconds) {
  hide_Coro.Stop();
  pendingType = type;
  // A delay of 0 is raised to one time step; a negative one leaves no timer at all.
  if (seconds >= 0) hide_Coro = DelayCall(this, std::max(seconds, Time::kStep), [this, type] { Expire(type); });
}

void Effect::Expire(DestroyType type) {
  SetLocalAngle(Vec3(0));
  SetLocalScale(Vec3(1));
  // Listeners are to hear of a return to the pool, not of this destruction.
  if (type == DestroyType::destroy) onCollect.Clear();
  SpawnManager::MyDestory(node(), type == DestroyType::destroy);
}

void Effect::OnCollect() {
  Base::OnCollect();
  // Emptied before it is raised, so a listener added during the call is kept for the next time.
  std::exchange(onCollect, {})();
  if (pendingType != DestroyType::destroy) hide_Coro.Stop();
}

void Effect::OnDele() {
  Base::OnDele();
  hide_Coro.Stop();
  onCollect.Clear();
}

// Without a sorting group, the node must have a particle system.
Sortable& Effect::Sorting() const { return sortingGroup ? static_cast<Sortable&>(*sortingGroup) : *ps; }

void WaterDropEffect::OnCollect() {
  Base::OnCollect();
  SetSortingOrder(0);
}

void Qob_Effect::PlayEffectFun(Color theColor, float durationTime) {
  SetLocalScale(Vec3(1));
  auto& theEffect = node().Require<ParticleSystem>();
  theEffect.startColor = theColor;
  theEffect.duration = durationTime;
  theEffect.Play();
  theCor.Stop();
  theCor = DelayCall(this, kCrumbsSeconds, [this] { SpawnManager::MyDestory(node(), false); });
}

void Qob_Effect::OnCollect() {
  Base::OnCollect();
  theCor.Stop();
}

}  // namespace tt
