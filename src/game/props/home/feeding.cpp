/*
 * Pouring and eating both run on listeners that are attached in Start. A tipped bag is told of
 * each target it hits, and where that is a bowl, the bowl spawns a helping into the vessel below
 * it. A mouth listens to the vessel on its own node and takes whatever is added there through
 * crumbs, a motion and a shrinking tween to the trash.
 */
#include "game/props/home/feeding.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "game/core/entity/effect.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/food.h"
#include "game/props/topple.h"
#include "game/vessels/vessel.h"

namespace tt {

DEFINE_TYPE(Furn_KouLiang);
DEFINE_TYPE(Furn_Title_kouliang);
DEFINE_TYPE(Mouth_furn);

namespace {

constexpr float kCrumbSeconds = 1.5f;
constexpr float kSwallowSeconds = 0.3f;

}  // namespace

void Furn_KouLiang::Start() {
  topple = node().Get<Topple>();
  if (topple) topple->onHitIn.Add(this, &Furn_KouLiang::OnHitIn);
}

void Furn_KouLiang::OnHitIn(IDragHitTar& target) {
  if (auto* bowl = dynamic_cast<Furn_Title_kouliang*>(&target)) bowl->AddKouLiang();
}

void Furn_Title_kouliang::Start() { vessel = node().GetBelow<Vessel>(); }

Ref<Collider> Furn_Title_kouliang::HitColl2D() {
  // Looked up at the first call and then kept, so a caller does not depend on Start having run.
  if (!this_Coll2D) this_Coll2D = node().Get<Collider>();
  return this_Coll2D;
}

void Furn_Title_kouliang::AddKouLiang() {
  if (!vessel) return;
  // Only Goods directly under the vessel's node count as a helping; other children, such as
  // drawings, do not block the pouring.
  for (const Node* child : vessel->node().Children()) {
    if (child->Get<Goods>()) return;
  }
  const Vec3 at = vessel->pos();
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, vessel->node(), at);
  // Listed in the bowl, so that it is saved there and taken out of it as from any vessel.
  if (const Ref<Goods> helping = SpawnManager::CreateObject(baseID, vessel->node(), at).Get<Goods>())
    vessel->InVessel(*helping, at);
}

void Mouth_furn::Start() {
  vessel = node().Get<Vessel>();
  // Sought below the parent, so the skeleton may sit beside the mouth.
  if (node().Parent()) skeletonAnimation = node().Parent()->GetBelow<Skeleton>();
  if (vessel) vessel->onChildAdded.Add(this, &Mouth_furn::OnChlidAdd);
}

void Mouth_furn::OnChlidAdd(Goods& food) {
  const Ref<Qob_Effect> crumbs =
      SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, node(), node().Position()).Get<Qob_Effect>();
  const Ref<Food> eaten = Ref(food).As<Food>();
  // Goods that are not Food are eaten too, with crumbs in the plain Color(1).
  if (crumbs) crumbs->PlayEffectFun(eaten ? eaten->foodInfo().color : Color(1), kCrumbSeconds);
  if (skeletonAnimation) skeletonAnimation->Play("chi");
  food.LockTouch();
  // Not in the food's own slot, so that a save in the meantime keeps it whole.
  food.scaleTween.Kill();
  // The food is tested again after the 0.3 seconds, since it may be gone by then.
  Tweens::Scale(food.node(), 0, kSwallowSeconds).OnComplete(this, [gone = Ref(food)] {
    if (gone) gone->InTrash();
  });
}

}  // namespace tt
