/*
 * Lets a character hold one thing in each hand, and ties that thing to the owner's triggers and
 * motions. A drop first chooses between the hands, then the goods is hung on a carrier node below
 * the slot and posed, either by its own HandPoint or by its size. The carrier takes the mirroring,
 * flattening and turning, so it must be reset between things. The added and removed events
 * register the goods's trigger with the owner and withdraw it. When a motion is chosen, the thing
 * moves to the hand the motion needs and the left hand is set to follow the right bone.
 */
#include "game/vessels/hand_slot.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/bone_follower.h"
#include "game/core/config/inter_anim_config.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/anim_names.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/goods.h"
#include "game/goods/worn_item.h"
#include "game/touch/ground_line.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(CharaHandVessel);

namespace {

constexpr int kHeldOrder = 50;
constexpr float kHeldDepth = -0.01f;
constexpr float kBabyScale = 0.9f;
/// The carrier's z scale for a thing that a rebuild puts back.
constexpr float kRestoredDepthScale = 0.2f;
constexpr float kPushedOutReach = 1, kPushedOutSeconds = 0.3f;
/// A thing this tall or taller is held near its foot.
constexpr float kTall = 1.2f, kTallGrip = 0.3f;

constexpr float kMansionWandLeft = 180, kMansionWandRight = 50, kCaveWandLeft = 248;
/// After this motion a wand stays as it was pointed.
constexpr std::string_view kSpell = "mofazhang/fazhang_shifa";

const IWearable* AsClothes(Goods& goods) {
  const auto* wearable = dynamic_cast<IWearable*>(&goods);
  return wearable && wearable->GetWornAs() == WornAs::kClothes ? wearable : nullptr;
}

void LightFlame(Goods& goods, bool lit) {
  // Goods without such a node are left as they are.
  if (const Ref<Node> flame = goods.node().FindDeep("fireeffect")) flame->SetActive(lit);
}

}  // namespace

CharaHandVessel::CharaHandVessel() {
  Mytitle = _MyTitleEnum::characters_hand;
  maxCount = 1;
  onlyInclude = true;
}

void CharaHandVessel::InitAll() {
  Base::InitAll();
  // Called for its effect: it finds or makes the carrier, which HoldByPoint later uses directly.
  HandStuffParent();
  boneFollower = node().Get<BoneFollower>();
  onChildAdded.Add(this, &CharaHandVessel::OnTaken);
  onChildRemoved_B.Add(this, &CharaHandVessel::OnLeaving);
  onChildRemoved.Add(this, &CharaHandVessel::OnLeft);
  // The thing must be in the right hand, on the right bone, before the owner starts the motion.
  EventManager::PreRegister(EventID::onClickInterBanAnim, this, &CharaHandVessel::OnClickInterBanAnim);

  const Ref<IBothHand> owner = OwnerAs<IBothHand>();
  if (!owner) return;
  (IsLeft() ? owner->lHandVessel : owner->rHandVessel) = this;
  owner->onPlayAnim.Add(this, &CharaHandVessel::OnOwnerMotion);
  // These two events lift limits that CanInVessel checks: isHang refuses everything, and without
  // canOverride a hand that holds something refuses the next thing.
  owner->onInBanShi.Add(this, [this] { isHang = false; });
  owner->onReturnBan.Add(this, [this] { canOverride = true; });
}

Node& CharaHandVessel::HitPointTf() {
  if (!hitPoint) hitPoint = node().Find("HitArmPoint");
  return Base::HitPointTf();
}

Node& CharaHandVessel::HandStuffParent() {
  if (!carrier) carrier = node().Find("HandStuffParent");
  if (!carrier) {
    carrier = Node::Create("HandStuffParent", node());
    // The carrier is placed at the hit point, in the slot's own space, and a little off it in
    // depth.
    carrier->SetLocalPosition({Vec2(node().ToLocal(HitPointTf().Position())), kHeldDepth});
  }
  return *carrier;
}

CharaHandVesselType CharaHandVessel::handVesselType() const {
  // Any capital L in the node's name makes it a left hand, so "HandL" is left and "HandR" right.
  // Renaming a node can swap sides.
  return node().Name().find('L') != std::string::npos ? CharaHandVesselType::lHand : CharaHandVesselType::rHand;
}

Ref<CharaHandVessel> CharaHandVessel::OtherHand() {
  // Empty for an owner without two hands, and also until the other hand has registered itself in
  // InitAll.
  const Ref<IBothHand> owner = OwnerAs<IBothHand>();
  if (!owner) return {};
  return IsLeft() ? owner->rHandVessel : owner->lHandVessel;
}

void CharaHandVessel::SetVesselCanUse(bool canUse) {
  Base::SetVesselCanUse(canUse);
  // Whatever is held is locked and unlocked along with the hand. OnLeaving lifts the lock if the
  // goods goes while the hand is switched off.
  if (const Ref<Goods> held = Held()) canUse ? held->UnlockTouch() : held->LockTouch();
}

// Taking in

bool CharaHandVessel::CanInVessel(Goods& goods) {
  return !isHang && (canOverride || !isHold()) && IsUsable() && IsTouchedBy(goods);
}

void CharaHandVessel::InVessel(Goods& goods, Vec3) {
  const IWearable* clothes = AsClothes(goods);
  const Vec2 middle = goods.this_Coll2D()->Bounds().Center();
  // The nearer hand wins and a tie goes to the other one: at 0.6 from this hand and 0.4 from the
  // other, the goods is passed on. Without this the hand that was asked first would get everything
  // that touches both.
  const auto distanceTo = [&](const CharaHandVessel& hand) { return glm::distance(middle, Vec2(hand.pos())); };
  const Ref<CharaHandVessel> other = OtherHand();
  // Only the left hand can hold a garment up.
  const bool passesOn =
      other && ((clothes && !IsLeft()) || (other->canUseVessel && distanceTo(*other) <= distanceTo(*this)));
  // A jacket asks for scale 1, and other things for kInHandScale, the value that ScaleFor may
  // adjust to the owner.
  const float scale = clothes && clothes->partType == ClothesPartType::jacket ? 1 : kInHandScale;
  (passesOn ? *other : *this).InVessel(goods, scale, false);
}

bool CharaHandVessel::InitInVessel(Goods& goods) {
  // The hand is noted even when it turns out to be full and the goods is refused.
  goods.wasInVessels.emplace_back(this);
  if (IsFull()) return false;
  // The call with three arguments keeps the goods in this very hand, without weighing it against
  // the other.
  InVessel(goods, kInHandScale, true);
  return true;
}

void CharaHandVessel::InVessel(Goods& inGoods, float inHandScale, bool isInit) {
  TakeFromItsVessel(inGoods);
  if (const Ref<Goods> pushedOut = PutInSth(inGoods)) DropPushedOut(*pushedOut);
  // Listeners that PutInSth wakes may already have sent the goods elsewhere, and it must not be
  // posed here then.
  if (inGoods.parentVessel.get() != this) return;

  inGoods.KillMoveTweens();
  // A wand may have left the carrier turned, and the next thing would inherit the angle.
  HandStuffParent().SetLocalAngles(Vec3(0));
  if (const Ref<Node> handPoint = inGoods.node().Find("HandPoint")) {
    HoldByPoint(inGoods, *handPoint, isInit);
  } else {
    HoldBySize(inGoods, ScaleFor(inGoods, inHandScale));
  }
  inGoods.SetThisSortingOrder(kHeldOrder);
}

Ref<Goods> CharaHandVessel::PutInSth(Goods& goods) {
  childGoodss.emplace_back(goods);
  // The last thing may have left the carrier mirrored or flattened, so its scale goes back to 1
  // before the new goods is hung on it.
  HandStuffParent().SetLocalScale(Vec3(1));
  goods.node().SetParent(HandStuffParent());
  return Welcome(goods);
}

float CharaHandVessel::ScaleFor(Goods& goods, float asked) {
  if (goods.IsCharacter()) return kBabyScale;
  // A very small character would otherwise hold things too tiny to see.
  const float ownerScale = OwnerAs<ITownsperson>() ? OwnerAs<Goods>()->defScale.x : 1;
  // The owner's scale multiplies that of the thing, so dividing by it cancels out. An owner at
  // half of kInHandScale gives 2 here, and the thing is seen at kInHandScale again.
  return asked == kInHandScale && ownerScale < kInHandScale ? kInHandScale / ownerScale : asked;
}

void CharaHandVessel::DropPushedOut(Goods& goods) {
  goods.scaleTween = Tweens::Scale(goods.node(), goods.defScale, kPushedOutSeconds);
  const Vec3 feet = insideVesselPar()->OwnerNode().Position();
  // It falls away from the body: with the feet at x = 0, a hand at -0.4 and the goods at -0.5, it
  // lands at -1.5, level with the feet.
  const float outwards = pos().x < feet.x ? -kPushedOutReach : kPushedOutReach;
  const Vec2 spot{goods.pos().x + outwards, feet.y};
  if (howDoWenSetFull == SetFull::toOtherBox) {
    HitSth::LastTfReInVessel(goods, spot);
  } else if (const auto ground = MyGlobal::groundLine(); ground && howDoWenSetFull == SetFull::useGroundLine) {
    ground->DropDown(goods, spot);
  }
}

void CharaHandVessel::HoldByPoint(Goods& goods, const Node& handPoint, bool isInit) {
  using enum IHandGrip::Grip;
  auto* special = dynamic_cast<IHandGrip*>(&goods);
  const float side = IsLeft() ? 1 : -1, depth = isInit ? kRestoredDepthScale : 1;
  Vec3 spot = handPoint.LocalPosition(), angles = handPoint.LocalAngles();
  // For these goods the HandPoint is the place to grip, so the goods moves the opposite way to
  // bring it to the hand: (0.2, 0.5) becomes (-0.2, -0.5). For others it is already the position
  // to take.
  if (special) spot *= Vec3(-1, -1, 1);

  if (!special) {
    // The angle is set at once, so the rotate tween below starts at its target and nothing is seen
    // to turn.
    goods.SetLocalAngle(angles);
    carrier->SetLocalScale({side, 1, depth});
  } else if (special->GetGrip() == kOpensInHand) {
    special->EnterVesselEvent(node());
    // Such goods are posed upright, and the carrier keeps the plain scale that PutInSth gave it.
    angles = Vec3(0);
  } else {
    const bool isMansionWand = special->GetGrip() == kMansionWand;
    const float left = isMansionWand ? kMansionWandLeft : kCaveWandLeft, right = isMansionWand ? kMansionWandRight : 0;
    // A negative x scale on the HandPoint is copied to the goods below, so the carrier is flipped
    // too and the signs cancel. In a left hand, -1 times -1 shows the wand unmirrored; in a right
    // hand, 1 times -1 shows it mirrored, as side asks.
    carrier->SetLocalScale({handPoint.LocalScale().x < 0 ? -side : side, 1, depth});
    // The turn goes on the carrier and not on the goods, so that OnOwnerMotion can straighten it
    // when a motion ends.
    SetLocalEulerAngleZ(*carrier, IsLeft() ? left : right);
  }
  goods.move_Tween = Tweens::LocalMove(goods.node(), spot, kSettleSeconds);
  goods.rotateTween = Tweens::LocalRotate(goods.node(), angles, kSettleSeconds);
  goods.scaleTween = Tweens::Scale(goods.node(), handPoint.LocalScale(), kSettleSeconds);
  LightFlame(goods, true);
}

void CharaHandVessel::HoldBySize(Goods& goods, float scale) {
  // The goods is lowered so that the hand closes above its foot: a height of 0.6 gives 0.2, while
  // 1.2 and more give 0.3.
  const float grip = goods.size.y < kTall ? goods.size.y / 3 : kTallGrip;
  goods.move_Tween = Tweens::LocalMove(goods.node(), {0, -grip, kHeldDepth}, kSettleSeconds);
  // Both sides must exceed 1 for the goods to be rescaled, so a long, flat thing of 3 by 0.8 keeps
  // its scale.
  if (goods.size.x > 1 && goods.size.y > 1) {
    goods.scaleTween = Tweens::Scale(goods.node(), goods.defScale.x * Vec3(scale, scale, 1), kSettleSeconds);
  }
  TurnTo(goods, 0);
}

// The owner's triggers

IInteractionTrigger& CharaHandVessel::TriggerFor(Goods& goods) {
  // Goods with no interaction of their own share the hand's everyday trigger, and OnTaken has to
  // point that trigger at the goods.
  auto* own = dynamic_cast<IInteractionTrigger*>(&goods);
  return own && own->interType != InterType::none ? *own : commonToyTrigger;
}

void CharaHandVessel::RestWith(std::string_view animName) {
  const Ref<ITownsperson> townsperson = OwnerAs<ITownsperson>();
  if (!townsperson) return;
  // The cast is not checked, so a townsperson that owns hands must be an IInteractionTar as well.
  OwnerAs<IInteractionTar>()->stateDefAnim = animName;
  townsperson->PlayAnim(animName, true);
}

void CharaHandVessel::OnTaken(Goods& goods) {
  if (const Ref<IInteractionTar> actor = OwnerAs<IInteractionTar>()) {
    IInteractionTrigger& trigger = TriggerFor(goods);
    // The trigger is filled before the actor hears of it, so that it never announces an empty one.
    if (&trigger == &commonToyTrigger) commonToyTrigger.goods = goods;
    actor->AddTrigger(trigger);
    actor->SendSelected(1, trigger);
  }
  if (AsClothes(goods)) RestWith(CharaAnimType::holdClothes);
  if (const Ref<IBothHand> owner = OwnerAs<IBothHand>()) owner->OnHandTook(goods);
}

void CharaHandVessel::OnLeaving(Goods& goods) {
  // Goods should leave from an unmirrored, unflattened carrier, so this runs in the earlier of the
  // two removal events.
  HandStuffParent().SetLocalScale(Vec3(1));
  SpareOwnersSeat(goods);
  if (!canUseVessel) goods.UnlockTouch();
}

void CharaHandVessel::OnLeft(Goods& goods) {
  if (const Ref<IInteractionTar> actor = OwnerAs<IInteractionTar>()) {
    const Ref<IInteractionTrigger> trigger = TriggerFor(goods);
    commonToyTrigger.goods = nullptr;
    actor->RemoveTrigger(trigger);
    actor->SendSelected(-1);
    // A motion that passed the thing from the other hand still goes by that hand's trigger, which is now empty too.
    const auto everyday = actor->nowInterTrigger.As<CommonToyInterTrigger>();
    // The copy matters: RestWith assigns to stateDefAnim, and a view into that same field would be
    // read while it is overwritten.
    if (actor->nowInterTrigger == trigger || (everyday && !everyday->goods)) RestWith(std::string(actor->stateDefAnim));
  }
  // This comes last so that an owner who held up a garment does not go on resting in the holding
  // pose.
  if (AsClothes(goods)) RestWith(CharaAnimType::moren);
  LightFlame(goods, false);
}

// No event is sent, so the trigger, the touch lock and the flame stay as they were, and the node
// keeps its parent. The caller has to deal with these.
void CharaHandVessel::LetGoQuietly(Goods& goods) {
  std::erase(goods.wasInVessels, Ref<Vessel>(this));
  std::erase(childGoodss, Ref(goods));
  goods.parentVessel = nullptr;
}

// Motions

void CharaHandVessel::OnOwnerMotion(const std::string& animName, const std::string& eventName) {
  // The motion named by kSpell is exempt, so the carrier keeps its angle after it.
  if (eventName == kMotionEnd && animName != kSpell) SetLocalEulerAngleZ(HandStuffParent(), 0);
}

// Both hands hear this. Say the right one holds the goods and the motion wants the left: the right
// passes it over and sets up the left, and the left, on its own turn, finds nothing to pass and
// merely sets itself up.
void CharaHandVessel::OnClickInterBanAnim(const Args& args) {
  const InterEventArgs choice = args.Get<InterEventArgs>(0);
  if (!choice.interTrigger || choice.interTar != OwnerAs<IInteractionTar>()) return;
  const IAMotionData* motion = FindMotion(choice.interType, choice.animName);
  if (!motion) return;

  const Ref<Goods> goods = choice.interTrigger->triggerGoods();
  const Ref<CharaHandVessel> other = OtherHand();
  const bool isWrongHand = other && motion->whichHand == static_cast<int>(other->handVesselType());
  const bool passesOn = isWrongHand && goods && goods == Held();
  if (passesOn) {
    goods->OutVessel(true);
    // The version with two arguments would compare distances again and could hand the goods
    // straight back.
    other->InVessel(*goods, kInHandScale, false);
  }
  // Whichever hand hears first, the left one ends up ready for the motion.
  if (IsLeft() || passesOn) (IsLeft() ? *this : *other).FollowBoneOf(*motion, goods);
}

void CharaHandVessel::FollowBoneOf(const IAMotionData& motion, Ref<Goods> goods) {
  // The motion's own bone comes first, then the one the goods asks for. With neither, the hand
  // stays on its present bone.
  if (const auto& bone = motion.followBoneData) {
    FollowBone({bone->boneName, bone->isFollowRotation, bone->isFollowLocalScale});
  } else if (goods) {
    FollowBone(FollowBoneSetting::GetBoneAttr(goods->followBoneType));
  }
  if (motion.handRotateZ == 0) return;
  // The motion that this one replaces ends first, and straightens the hand.
  DelayFrameCall(this, 1, [this, degrees = motion.handRotateZ] { SetLocalEulerAngleZ(HandStuffParent(), degrees); });
}

void CharaHandVessel::FollowBone(const FollowBoneSetting::BoneAttribute& bone) {
  if (!boneFollower) return;
  // A bone followed earlier may have turned or scaled the node, and that would remain if the new
  // one is followed by position alone.
  node().SetLocalAngles(Vec3(0));
  node().SetLocalScale(Vec3(1));
  boneFollower->followsRotation = bone.isFollowRotation;
  boneFollower->followsScale = bone.isFollowLocalScale;
  boneFollower->SetBone(std::string(bone.boneName));
}

}  // namespace tt
