/*
 * Turns goods dropped on a mouth into one of two coroutines: Drink for a cup or a bottle, Eat for
 * the rest. HowDoInVessel locks the goods and raises their sorting order before it starts either
 * one. The goods can leave or vanish during a wait, so both coroutines ask Holds afterwards and
 * end if it fails. Eating finishes with the goods discarded, while drinking empties them, unlocks
 * them and lets them out of the mouth.
 */
#include "game/props/animal_mouth.h"

#include "game/characters/baby.h"
#include "game/characters/baby_slots.h"
#include "game/core/entity/effect.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/goods/cup.h"
#include "game/goods/food.h"
#include "game/props/milk.h"

namespace tt {

DEFINE_TYPE(AnimalMouth);

namespace {

constexpr float kBiteSeconds = 0.2f, kCrumbSeconds = 2;
constexpr float kRaiseSeconds = 0.1f, kSipSeconds = 0.15f, kLowerSeconds = 0.3f;
/// How far in front of the drinker an emptied cup is put down.
constexpr float kBelowFeet = 0.25f;
constexpr int kOverTheFace = 10;

/// Whether there is anything in a cup or a bottle; nothing for any other goods.
std::optional<bool> HasDrink(Goods& goods) {
  if (const Ref<Cup> cup = goods.node().Get<Cup>()) return !cup->waterName.empty();
  if (const auto bottle = goods.node().Get<Bb_NaiFenStateCheck>()) return !bottle->IsEmpty();
  return {};
}

void Empty(Goods& goods) {
  if (const Ref<Cup> cup = goods.node().Get<Cup>()) cup->ChangeCupState("");
  if (const auto bottle = goods.node().Get<Bb_NaiFenStateCheck>()) bottle->Drinked();
}

}  // namespace

AnimalMouth::AnimalMouth() {
  Mytitle = _MyTitleEnum::food;
  onlyInclude = true;
}

void AnimalMouth::InitAll() {
  Base::InitAll();
  // Its own goods: a pet in a baby's hand is no baby.
  bbComp = node().GetAbove<Goods>().As<Ho_Baby>();
  onChildAdded.Add(this, [] { PlaySound(SoundType::eatFood2); });
}

// An empty cup or bottle is refused outright. A filled one is taken at once by a baby, while for
// an animal, as for other goods, the base vessel decides.
bool AnimalMouth::CanInVessel(Goods& goods) {
  const std::optional<bool> hasDrink = HasDrink(goods);
  if (hasDrink == false) return false;
  return (hasDrink && bbComp) || Base::CanInVessel(goods);
}

void AnimalMouth::HowDoInVessel(Goods& goods, Vec3) {
  goods.LockTouch();
  goods.SetThisSortingOrder(kOverTheFace);
  // This asks whether the optional has a value, not what the value is, so even an empty cup would
  // go to Drink.
  StartRoutine(HasDrink(goods) ? Drink(goods) : Eat(goods));
}

bool AnimalMouth::Holds(const Ref<Goods>& goods) const { return goods && goods->parentVessel.get() == this; }

Tween AnimalMouth::DrawIn(Goods& goods, float seconds) {
  // The goods stop half their height below the end point: goods 1 high end 0.5 under it.
  const Vec3 spot = node().ToLocal(EndPoint().Position()) - Vec3(0, goods.size.y / 2, 0);
  const Tween move = Tweens::LocalMove(goods.node(), spot, seconds);
  goods.KillMoveTweens();
  goods.move_Tween = move;
  return move;
}

Task AnimalMouth::Eat(Ref<Goods> goods) {
  const Ref<Food> food = goods.As<Food>();
  const Tween move = DrawIn(*goods, kBiteSeconds);
  // Listeners hear of the bite as it starts, even if the goods are then taken away before they
  // arrive.
  onEatFood(*goods);
  if (food) food->onEatFood(*this);
  co_await move;
  if (!Holds(goods)) co_return;
  PlaySound(sundType);
  if (food) {
    const GoData crumbs = SpawnManager::CreatEffect(EffectBaseIdType::eat_Effect, node(), EndPoint().Position());
    if (crumbs) crumbs.Get<Qob_Effect>()->PlayEffectFun(food->foodInfo().color, kCrumbSeconds);
  }
  // Discarding comes last, because the crumbs still read their colour from the food.
  goods->onInTrash();
}

Task AnimalMouth::Drink(Ref<Goods> goods) {
  if (bbComp) bbComp->HappyFunc();
  onEatFood(*goods);
  co_await DrawIn(*goods, kRaiseSeconds);
  if (!Holds(goods)) co_return;
  ShowMilkPuff(EndPoint().Position());
  // The cup is emptied only on arrival, so one taken away during the first 0.1 s stays full.
  Empty(*goods);
  co_await Seconds(kSipSeconds);
  if (!Holds(goods)) co_return;

  // The goods are still the mouth's child here, so the point below the parent is converted to the
  // mouth's own space.
  const Vec3 floor = node().ToLocal(node().Parent()->Position() - Vec3(0, kBelowFeet, 0));
  const Tween lower = Tweens::LocalMove(goods->node(), floor, kLowerSeconds);
  goods->move_Tween = lower;
  co_await lower;
  if (!Holds(goods)) co_return;
  goods->UnlockTouch();
  goods->OutVessel(false);
  // The list is filled before HitVessel is called, so the hands, and the seat if it is full, are
  // already in it by then.
  if (bbComp) goods->wasInVessels.insert(goods->wasInVessels.end(), {bbComp->leftHandVessel, bbComp->rightHandVessel});
  if (const Ref<Vessel> seat = node().Parent()->GetAbove<Vessel>(); seat && seat->IsFull()) {
    goods->wasInVessels.push_back(seat);
  }
  goods->HitVessel();
}

}  // namespace tt
