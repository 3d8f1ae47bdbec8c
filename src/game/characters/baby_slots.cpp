#include "game/characters/baby_slots.h"

#include "engine/core/ordered_map.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/bone_follower.h"
#include "game/characters/baby.h"
#include "game/characters/baby_clothes.h"
#include "game/goods/cup.h"
#include "game/props/animal_mouth.h"
#include "game/props/milk.h"

namespace tt {

DEFINE_TYPE(BabyTouVessel);
DEFINE_TYPE(Ho_Vessel_BabyToy);

namespace {

constexpr Vec2 kLargestOnHead{1.38f, 3.1f}, kLargestInHand{1.66f, 3.1f};
/// The skeleton has a slot for these; glasses and masks keep their own pictures.
constexpr ClothesPartType kShownBySkeleton[] = {ClothesPartType::hat, ClothesPartType::hdj, ClothesPartType::wg};

constexpr std::string_view kDrinkAnim = "henaifen", kBottleBone = "wupin";
/// That bone holds a bottle by its middle.
constexpr Vec3 kBottleFoot{0, -0.48f, 0};

bool IsLargerThan(const Goods& goods, Vec2 limit) { return goods.size.x > limit.x || goods.size.y > limit.y; }

}  // namespace

// The head

void BabyTouVessel::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, [this](Goods& goods) { ShowOnBaby(goods, true); });
  onChildRemoved_B.Add(this, [this](Goods& goods) { ShowOnBaby(goods, false); });
}

bool BabyTouVessel::CanInVessel(Goods& goods) {
  if (!IsUsable() || !(IsWithin(goods, pos(), 0) || IsCloseEnough(goods))) return false;
  if (goods.node().Get<TouShi>() || goods.node().Get<BabyTouShi>()) return true;
  if (IsLargerThan(goods, kLargestOnHead) || goods.IsCharacter()) return false;
  // The head outranks the other vessels where they overlap, but these are not meant for it.
  if (goods.node().Get<BabyCloth>() || IsMeantForMouth(goods)) return false;
  return IsWornAs(goods, WornAs::kEarring) || canOverride || !Contains(wearTouShiType(), TouShiEnum::hat);
}

bool BabyTouVessel::IsMeantForMouth(Goods& goods) {
  const Ref<Ho_Baby> baby = OwnerAs<Ho_Baby>();
  return baby && baby->mouth->this_Coll2D()->Bounds().Contains(goods.pos()) && baby->mouth->CanInVessel(goods);
}

void BabyTouVessel::ShowOnBaby(Goods& goods, bool isWorn) {
  const Ref<Ho_Baby> baby = OwnerAs<Ho_Baby>();
  if (!baby) return;
  if (const Ref<BabyTouShi> bonnet = goods.node().Get<BabyTouShi>()) {
    bonnet->ShowHideImg(!isWorn);
    baby->NewChangeBBToushi(bonnet->toushiName, isWorn);
  } else if (const Ref<TouShi> headWear = goods.node().Get<TouShi>()) {
    if (Contains(kShownBySkeleton, headWear->partType)) headWear->ShowPicture(!isWorn);
    baby->ChangeClothes(headWear->partType, isWorn ? headWear->toushiName : "", false);
  }
}

// The hands

Ho_Vessel_BabyToy::Ho_Vessel_BabyToy() {
  interType = InterType::baby_toy;
  Mytitle = _MyTitleEnum::shelf;
  maxCount = pointCount = 1;
  limitWidth = limitHeight = onlyInclude = true;
  putInEase = Ease::OutQuad;
}

void Ho_Vessel_BabyToy::InitAll() {
  Base::InitAll();
  babyComp = node().GetAbove<Ho_Baby>();
  boneFollow = node().GetAbove<BoneFollower>();
  handBone = boneFollow->BoneName();
  restingSpot = localPos();
  restingAngles = node().LocalAngles();
  onChildAddedFin.Add(this, &Ho_Vessel_BabyToy::AddFinishFunc);
  onChildRemoved.Add(this, &Ho_Vessel_BabyToy::RemoveFunc);
  baby_bottleInterTrigger.onPlayAnim.Add(this, &Ho_Vessel_BabyToy::OnBottleMotion);
}

bool Ho_Vessel_BabyToy::CanInVessel(Goods& goods) {
  const Ref<Goods> thing = goods;
  if (thing.Is<TouShi>() || thing.Is<BabyCloth>() || IsLargerThan(goods, kLargestInHand)) return false;
  return goods.IsFood() || thing.Is<Cup>() || thing.Is<Toys>();
}

bool Ho_Vessel_BabyToy::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  Offer(goods);
  return true;
}

void Ho_Vessel_BabyToy::TakeOver(Goods& goods) {
  goods.OutVessel(true);
  InVessel_Rebuild(goods);
  goods.SetThisSortingOrder(1);
  goods.move_Tween = Tweens::LocalMove(goods.node(), Vec3(0), kSettleSeconds);
  goods.rotateTween = Tweens::LocalRotate(goods.node(), Vec3(0), kSettleSeconds);
  babyComp->SendSelected(1, Offer(goods));
}

Ref<IInteractionTrigger> Ho_Vessel_BabyToy::Offer(Goods& goods) {
  const bool isBottle = bool(goods.node().Get<Bb_NaiFenStateCheck>());
  (isBottle ? baby_bottleInterTrigger.bottle : toy) = goods;
  const auto trigger = isBottle ? Ref<IInteractionTrigger>(baby_bottleInterTrigger) : Ref<IInteractionTrigger>(this);
  babyComp->AddTrigger(trigger);
  return trigger;
}

void Ho_Vessel_BabyToy::AddFinishFunc(Goods& goods) {
  babyComp->HappyFunc();
  babyComp->SendSelected(1, Offer(goods));
}

void Ho_Vessel_BabyToy::RemoveFunc(Goods&) {
  toy = baby_bottleInterTrigger.bottle = nullptr;
  babyComp->RemoveTrigger(this);
  babyComp->RemoveTrigger(baby_bottleInterTrigger);
  babyComp->SendSelected(-1);
}

void Ho_Vessel_BabyToy::OnBottleMotion(const std::string& animName, const std::string& eventName) {
  if (eventName == kMotionEnd) return ReturnToHand();
  if (eventName != kMotionStart || animName != kDrinkAnim) return;
  // The bottle grows and shrinks with the bone that tips it to the mouth.
  boneFollow->followsScale = true;
  FollowBone(kBottleBone);
  // The node alone is moved, so that a save in the meantime keeps the resting spot.
  node().SetLocalPosition(kBottleFoot);
  node().SetLocalAngles({restingAngles.x, restingAngles.y, 0});
}

void Ho_Vessel_BabyToy::FollowBone(std::string_view boneName) { boneFollow->SetBone(std::string(boneName)); }

void Ho_Vessel_BabyToy::ReturnToHand() {
  boneFollow->followsScale = false;
  FollowBone(handBone);
  boneFollow->node().SetLocalScale(Vec3(1));
  // Back to its own bone and to where the template puts it, upright inside the palm: our two hands grip with bones of
  // their own, and our pictures stand the right way up in them.
  node().SetLocalPosition(restingSpot);
  node().SetLocalAngles(restingAngles);
}

}  // namespace tt
