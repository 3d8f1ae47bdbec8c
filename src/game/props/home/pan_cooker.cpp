/*
 * Hides the vessel inside a pan while the pan sits on this cooker, and on removal shows it again
 * and adds steam to each food directly in it. Start hooks both steps to the vessel on the same
 * node, and without one nothing happens.
 */
#include "game/props/home/pan_cooker.h"

#include "engine/physics/collider.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Furn_KKZGuo);

namespace {

/// How long the steam of what comes out of the pan lasts.
constexpr float kSteamSeconds = 5;

}  // namespace

void Furn_KKZGuo::Start() {
  vessel = node().Get<Vessel>();
  if (!vessel) return;
  vessel->onChildAdded.Add(this, &Furn_KKZGuo::OnChildAdd);
  vessel->onChildRemoved.Add(this, &Furn_KKZGuo::OnChildRemove);
}

void Furn_KKZGuo::OnChildAdd(Goods& pan) {
  if (const Ref<Vessel> inside = pan.node().GetBelow<Vessel>()) inside->node().SetActive(false);
}

void Furn_KKZGuo::OnChildRemove(Goods& pan) {
  // Search::All is needed because OnChildAdd switched this vessel off.
  const Ref<Vessel> inside = pan.node().GetBelow<Vessel>(Search::All);
  if (!inside) return;
  inside->node().SetActive(true);
  for (const Node* child : inside->node().Children()) {
    const Ref<Food> food = child->Get<Food>();
    if (!food) continue;
    const Ref<Collider> area = food->this_Coll2D();
    // Steam rises from the middle of the food's collider at the food's own depth, or from its
    // position if it has no collider.
    const Vec3 at = area ? Vec3(area->Bounds().Center(), food->pos().z) : food->pos();
    const GoData steam = SpawnManager::CreatEffect(EffectBaseIdType::hotSmoke, food->node(), at);
    if (const Ref<Effect> effect = steam.Get<Effect>())
      effect->DelayDestroy(Effect::DestroyType::collect, kSteamSeconds);
  }
}

}  // namespace tt
