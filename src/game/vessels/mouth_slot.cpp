/*
 * Lets mouths take in what is dropped on them. A character's mouth puts the goods in its slot,
 * then hands a cup to the right hand or bites a food, and closes the slots involved until
 * AfterMotion reports the motion over. A small figure's mouth needs no motion: it shrinks the food
 * away and bins it.
 */
#include "game/vessels/mouth_slot.h"

#include "engine/core/random.h"
#include "engine/skeleton/tracks.h"
#include "game/core/enums/sound_type.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/anim_names.h"
#include "game/goods/goods.h"
#include "game/touch/my_global.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(MouthVessel);
DEFINE_TYPE(CharaMouthVessel);
DEFINE_TYPE(CharaMiniMouthVessel);

namespace {

const std::string kBite = "chi";
/// Where an unfinished meal is put down, from the eater's feet.
constexpr Vec2 kLeftovers{-1, -0.2f};

bool IsDrink(Goods& goods) {
  const Ref<IEdible> edible = goods.node().Get<IEdible>();
  return edible && edible->IsDrink();
}

SoundType Either(SoundType first, SoundType second) { return Random::Chance(0.5f) ? first : second; }

}  // namespace

MouthVessel::MouthVessel() {
  Mytitle = _MyTitleEnum::character_Mouth;
  onlyInclude = true;
}

void MouthVessel::ShowMouthful() {
  SpawnManager::CreatEffect(EffectBaseIdType::smoke_Food, MyGlobal::activeRoom_Tf(), pos());
}

// A character's mouth

bool CharaMouthVessel::CanInVessel(Goods& goods) {
  const auto* edible = dynamic_cast<IEdible*>(&goods);
  // A drink skips the food type test, but it must be ready like a food.
  if (!edible || !IsUsable() || !edible->IsReadyToEat() || !(edible->IsDrink() || CanEatFood(*edible))) return false;
  return IsWithin(goods, HitPointTf().Position(), HitSth::hitCharaVesselDis(Mytitle));
}

void CharaMouthVessel::InVessel(Goods& goods, Vec3) {
  TakeFromItsVessel(goods);
  // What was in the mouth before is moved away last, once the new goods has been dealt with.
  const Ref<Goods> pushedOut = PutInSth(goods);
  const bool isDrink = IsDrink(goods);
  PlaySound(isDrink ? SoundType::drink1 : SoundType::eatFood1);
  const Ref<IDiner> diner = OwnerAs<IDiner>();
  // Without a diner as owner, or with goods that take no part in animations, the goods just stays
  // in the slot.
  if (diner && dynamic_cast<IInteractionTrigger*>(&goods)) isDrink ? Drink(goods, *diner) : Eat(goods, *diner);
  if (pushedOut) OutGoodsMove(*pushedOut);
}

void CharaMouthVessel::Drink(Goods& cup, IDiner& drinker) {
  // Relies on every diner that drinks having both hands as well.
  const Ref<CharaHandVessel> hand = OwnerAs<IBothHand>()->rHandVessel;
  // The cup must leave the mouth before the hand takes it, as it is drunk from the hand.
  cup.OutVessel(false);
  hand->InVessel(cup, CharaHandVessel::kInHandScale, false);
  const Ref<TrackEntry> motion = drinker.PlayOnce(CharaAnimType::drink);
  // Mirrors the held cup: 1 while drinking, -1 afterwards.
  const auto faceCup = [hand](float side) { hand->HandStuffParent().SetLocalScale({side, 1, 1}); };
  hand->SetVesselCanUse(false);
  SetVesselCanUse(false);
  faceCup(1);

  // From its first event on, the cup can be snatched away.
  const auto isStillHeld = [hand, cup = Ref(cup)] { return cup && hand->Held() == cup; };
  if (motion) {
    motion->onEvent.Add(&cup, [&cup, isStillHeld](TrackEntry&, const SkeletonEvent& event) {
      if (!isStillHeld()) return;
      dynamic_cast<IInteractionTrigger&>(cup).onPlayAnim(CharaAnimType::drink, event.name);
      cup.UnlockTouch();
    });
  }
  // Captures copies, because the motion ends long after this method has returned. Both slots
  // reopen even if the cup is gone; only turning it depends on its still being held.
  AfterMotion(motion, [=, this] {
    hand->SetVesselCanUse(true);
    SetVesselCanUse(true);
    if (isStillHeld()) faceCup(-1);
  });
}

void CharaMouthVessel::Eat(Goods& food, IDiner& eater) {
  eater.OnFed();
  const Ref<TrackEntry> motion = eater.PlayOnce(CharaAnimType::eat);
  food.LockTouch();
  SetVesselCanUse(false);
  // Sent straight away, not on an event of the motion, so the food hears its bite even if the
  // motion was refused.
  dynamic_cast<IInteractionTrigger&>(food).onPlayAnim(CharaAnimType::eat, kBite);
  AfterMotion(motion, [this, food = Ref(food)] {
    SetVesselCanUse(true);
    GiveBack(food);
  });
}

void CharaMouthVessel::GiveBack(Ref<Goods> food) {
  // One that was eaten lies in the pool, or is somebody else's meal by now.
  if (!food || food->parentVessel.get() != this) return;
  food->UnlockTouch();
  food->OutVessel(true);
  DropBesideOwner(*food, kLeftovers);
}

void CharaMouthVessel::AfterMotion(Ref<TrackEntry> motion, Action finish) {
  if (!motion) return finish();
  // A motion may report both an interrupt and an end. Both handlers share one pending action, and
  // emptying it before the call means that the second report, or one raised during the call, finds
  // nothing to run.
  const auto once = [pending = std::make_shared<Action>(std::move(finish))] {
    if (const Action call = std::exchange(*pending, nullptr)) call();
  };
  motion->onInterrupt.Add(this, once);
  motion->onEnd.Add(this, once);
}

// InVessel does not come through here; it plays its own sound and starts its own motion.
void CharaMouthVessel::EatFood(Goods& goods) {
  PlaySound(IsDrink(goods) ? Either(SoundType::drink1, SoundType::drink2)
                           : Either(SoundType::eatFood1, SoundType::eatFood2));
  ShowMouthful();
  onEatFood(goods);
}

// A small figure's mouth

bool CharaMiniMouthVessel::CanInVessel(Goods& goods) { return goods.IsFood() && IsUsable() && IsTouchedBy(goods); }

// The food is not put into the slot, so the mouth stays free for the next one while this one
// shrinks.
void CharaMiniMouthVessel::InVessel(Goods& goods, Vec3) {
  TakeFromItsVessel(goods);
  goods.LockTouch();
  // The node alone is moved and shrunk: a save in the meantime must not keep a food of no size.
  goods.KillTweens();
  Tweens::Move(goods.node(), EffectPoint().Position(), kSettleSeconds);
  Tweens::Scale(goods.node(), 0, kSettleSeconds).OnComplete(&goods, [&goods] { goods.onInTrash(); });
  PlaySound(Either(SoundType::eatFood1, SoundType::eatFood2));
  ShowMouthful();
  // Told at once, while the food still exists, and not after the shrinking.
  if (auto* food = dynamic_cast<IEdible*>(&goods)) food->onEatFood(*this);
}

}  // namespace tt
