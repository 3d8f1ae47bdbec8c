/*
 * Keeps worn things in their slot while the owner's skeleton shows them, and undoes this when they
 * leave. A subclass admits the goods, takes off others of its kind, conceals it and dresses the
 * owner on the next frame. Removal runs through onChildRemoved_B, which brings the picture back
 * and undresses the owner.
 */
#include "game/vessels/dressing_vessel.h"

#include "engine/physics/collider.h"
#include "game/core/util/delay.h"
#include "game/goods/goods.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(DressingVessel);

DressingVessel::DressingVessel() {
  onlyInclude = true;
  maxCount = 1;
}

void DressingVessel::InitAll() {
  Base::InitAll();
  onChildRemoved_B.Add(this, &DressingVessel::Undress);
  onChildRemoved_B.Add(this, &DressingVessel::SpareOwnersSeat);
}

bool DressingVessel::IsWornAs(Goods& goods, WornAs kind) {
  const auto* wearable = dynamic_cast<IWearable*>(&goods);
  return wearable && wearable->GetWornAs() == kind;
}

void DressingVessel::Admit(Goods& goods) {
  // Refs whose goods has been destroyed are swept out before the list grows.
  std::erase(childGoodss, Ref<Goods>());
  childGoodss.emplace_back(goods);
  goods.wasInVessels.emplace_back(this);
  goods.node().SetParent(node());
  goods.parentVessel = this;
}

std::vector<Ref<Goods>> DressingVessel::TakeOffOthers(Goods& goods, WornAs kind) {
  std::vector<Ref<Goods>> others = GoodsInside();
  // This works on a copy, because OutVessel changes the slot's own list. The newcomer is skipped,
  // as it has already been admitted.
  std::erase_if(others, [&](auto& worn) { return !worn || worn.get() == &goods || !IsWornAs(*worn, kind); });
  for (const Ref<Goods>& other : others) OutVessel(*other);
  return others;
}

void DressingVessel::Conceal(Goods& goods, Vec3 spot, float degrees) {
  // On anybody else it would simply be lost from sight.
  if (OwnerAs<ITownsperson>()) dynamic_cast<IWearable&>(goods).ShowPicture(false);
  // The touch area's offset is scaled and taken off, so its middle lands on the spot: spot y -0.2,
  // offset y 0.5 and defScale 2 give -1.2.
  SlideTo(goods, spot - Vec3(goods.this_Coll2D()->offset * Vec2(goods.defScale), 0));
  TurnTo(goods, degrees);
}

void DressingVessel::DressNextFrame(Goods& goods) {
  // By then whatever it replaces has been taken off.
  DelayFrameCall(this, 1, [this, goods = Ref(goods)] {
    const Ref<ITownsperson> wearer = OwnerAs<ITownsperson>();
    // Within that frame the goods may have been destroyed or taken out again, and dressing the
    // owner then would leave it wearing something it no longer has.
    if (!wearer || !goods || goods->parentVessel.get() != this) return;
    const Ref<IWearable> wearable = goods.As<IWearable>();
    wearer->ChangeClothes(wearable->partType, wearable->skinName, false);
    Announce(0);
  });
}

void DressingVessel::Undress(Goods& goods) {
  auto* wearable = dynamic_cast<IWearable*>(&goods);
  if (!wearable) return;
  wearable->ShowPicture(true);
  const WornAs kind = wearable->GetWornAs();
  // Only the body dresses its owner in a bag or a limb; on a head they are just things.
  const bool wasWorn = kind == WornAs::kNecklace || Mytitle == _MyTitleEnum::characters_body;
  const Ref<ITownsperson> wearer = OwnerAs<ITownsperson>();
  if (!wasWorn || !wearer) return;
  wearer->ChangeClothes(wearable->partType, "", false);
  // A necklace alone is announced on leaving, whichever slot held it.
  if (kind == WornAs::kNecklace) Announce(-1);
}

void DressingVessel::Announce(int triggerCountModified) {
  if (const Ref<IInteractionTar> actor = OwnerAs<IInteractionTar>()) actor->SendSelected(triggerCountModified);
}

}  // namespace tt
