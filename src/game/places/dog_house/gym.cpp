/*
 * Racks dumbbells and starts the characters' exercise motions. A dumbbell listens to its own
 * entering and leaving of vessels, and when that vessel is a hand, both hands of the owner are
 * looked at together at the end of the frame. The yoga mat starts its motion when a child has been
 * added, and again for those already on it once loading closes.
 */
#include "game/places/dog_house/gym.h"

#include "game/characters/orc.h"
#include "game/core/events/event_manager.h"
#include "game/core/util/delay.h"
#include "game/vessels/hand_slot.h"

namespace tt {

DEFINE_TYPE(DumbbellVessel);
DEFINE_TYPE(DumbbellToy);
DEFINE_TYPE(YogaMatVessel);

namespace {

constexpr std::string_view kLiftOne = "yujia/yaling2", kLiftTwo = "yujia/yaling", kYoga = "yujia/yujia";
constexpr float kLieDownSeconds = 0.3f, kLyingAngle = 90;

Ref<DumbbellToy> DumbbellIn(Ref<CharaHandVessel> hand) { return hand ? hand->Held().As<DumbbellToy>() : nullptr; }

void Exercise(Orc& orc, std::string_view motion) {
  orc.IdleAnim(false);
  orc.PlayAnim(motion, true);
}

/// The motion for one dumbbell is drawn for the left hand, so a lone one is passed over to it.
void LiftWhatIsHeld(Ref<IBothHand> owner) {
  if (!owner) return;
  const Ref<CharaHandVessel> leftHand = owner->lHandVessel;
  const Ref<DumbbellToy> left = DumbbellIn(leftHand), right = DumbbellIn(owner->rHandVessel);
  if (const Ref<Orc> orc = owner.As<Orc>(); orc && left) Exercise(*orc, right ? kLiftTwo : kLiftOne);
  // With only the right hand full, no motion starts in this call. The dumbbell changes hands
  // first, and the motion is left to the call that DecPlayDumbbell queues when it enters the left
  // one.
  if (right && !left && leftHand) {
    right->OutVessel(false);
    leftHand->InVessel(*right, CharaHandVessel::kInHandScale, false);
  }
}

}  // namespace

bool DumbbellVessel::CanInVessel(Goods& goods) { return goods.node().Get<DumbbellToy>() && Base::CanInVessel(goods); }

void DumbbellVessel::HowDoInVessel(Goods& goods, Vec3) { goods.node().Require<DumbbellToy>().HangOn(node()); }

// Puts the grip on the origin at once, where HangOn would slide it there.
void DumbbellVessel::SettleAsAuthored(Goods& goods) {
  goods.SetLocalPos(goods.node().Require<DumbbellToy>().HangingSpot());
}

void DumbbellToy::InitAll() {
  Base::InitAll();
  onInVessel.Add(this, &DumbbellToy::DecPlayDumbbell);
  onOutVessel.Add(this, &DumbbellToy::DecPlayDumbbell);
}

void DumbbellToy::DecPlayDumbbell(Vessel& vessel) {
  // Racks raise these events too, and the cast leaves them out. The owner is fetched now and kept
  // for the delayed call, which then reads whatever both hands hold by that time.
  auto* hand = dynamic_cast<CharaHandVessel*>(&vessel);
  // At the end of the frame, when the hand has finished taking it or letting it go.
  if (hand) DelayEndFrameCall(hand, [owner = hand->OwnerAs<IBothHand>()] { LiftWhatIsHeld(owner); });
}

void YogaMatVessel::InitAll() {
  Base::InitAll();
  onChildAddedFin.Add(this, &YogaMatVessel::StartYoga);
  // Whoever was left on it carries on.
  EventManager::Register(EventID::CloseLoading, this, [this] {
    for (const Ref<Goods>& goods : GoodsInside()) StartYoga(*goods);
  });
}

void YogaMatVessel::StartYoga(Goods& goods) {
  const Ref<Orc> orc = goods.node().Get<Orc>();
  if (!orc) return;
  orc->requestData().SetLocked(true);
  const bool facesRight = orc->GetNowToward() == kFacingRight;
  // The position and the turn must agree on the side: facing right means the first child and -90
  // degrees, so the head ends up to the right of the feet; facing left mirrors both.
  const Vec3 feet = node().Child(facesRight ? 0 : 1).LocalPosition();
  orc->move_Tween = Tweens::LocalMove(orc->node(), feet, kLieDownSeconds);
  orc->rotateTween = Tweens::LocalRotate(orc->node(), {0, 0, facesRight ? -kLyingAngle : kLyingAngle}, kLieDownSeconds);
  Exercise(*orc, kYoga);
}

}  // namespace tt
