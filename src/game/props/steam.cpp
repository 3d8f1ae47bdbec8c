#include "game/props/steam.h"

#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/goods.h"
#include "game/vessels/vessel.h"

namespace tt {

namespace {

constexpr float kSteamStays = -1;

}  // namespace

void SteamOn(Goods& food) {
  // Looking for any steam below, and not only a first effect, keeps a food that carries a sparkle from getting two.
  Ref<Effect> steam = food.node().GetBelow<Qob_FoodHotSteamEffect>();
  if (!steam) steam = SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, food.node(), food.pos()).Get<Effect>();
  if (steam) steam->DelayDestroy(Effect::DestroyType::collect, kSteamStays);
}

void SteamOff(Goods& food, float lingers) {
  for (const Ref<Qob_FoodHotSteamEffect>& steam : food.node().GetAllBelow<Qob_FoodHotSteamEffect>())
    steam->DelayDestroy(Effect::DestroyType::collect, lingers);
}

void SwitchAllSteam(Vessel& vessel, bool isActive) {
  for (const Ref<Goods>& food : vessel.GoodsInside()) {
    if (food) isActive ? SteamOn(*food) : SteamOff(*food);
  }
}

}  // namespace tt
