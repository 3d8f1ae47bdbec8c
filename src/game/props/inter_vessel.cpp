/*
 * Keeps the motions that a townsperson is offered in step with the vessel it is in. Arrival
 * through the child-added event lists the vessel as a trigger and announces it, a rebuild lists it
 * silently through InitInVessel, and leaving takes it off again. The same calls can replace the
 * character's stateDefAnim, which Rest then plays, so the state has to be set before Rest runs.
 */
#include "game/props/inter_vessel.h"

#include "game/core/util/anim_names.h"
#include "game/goods/goods.h"
#include "game/vessels/hit_sth.h"
#include "game/vessels/slot_owner.h"

namespace tt {

DEFINE_TYPE(Vessel_WithInter);
DEFINE_TYPE(Ho_PianoStageVessel);
DEFINE_TYPE(Ho_BedVesselTest);

namespace {

constexpr float kLieDownSeconds = 0.3f;

/// Empty for anybody but one of the townsfolk.
Ref<IInteractionTar> Townsperson(Goods& goods, std::string_view restAnim = {}) {
  const Ref<IInteractionTar> actor = Ref(goods).As<ITownsperson>().As<IInteractionTar>();
  if (actor && !restAnim.empty()) actor->stateDefAnim = restAnim;
  return actor;
}

// Takes townsfolk only: the reference cast throws for anybody else, so callers first check that
// the goods is one.
void Rest(Goods& townsperson) {
  dynamic_cast<ITownsperson&>(townsperson).PlayAnim(Townsperson(townsperson)->stateDefAnim, true);
}

}  // namespace

bool IVesselTrigger::ListMotions(Goods& goods, std::string_view restAnim) {
  const Ref<IInteractionTar> actor = Townsperson(goods, restAnim);
  if (actor) actor->AddTrigger(this);
  return bool(actor);
}

bool IVesselTrigger::OfferMotions(Goods& goods, std::string_view restAnim) {
  if (!ListMotions(goods, restAnim)) return false;
  // No rest animation is passed this time, so the one that ListMotions has just set stands.
  Townsperson(goods)->SendSelected(1, this);
  return true;
}

bool IVesselTrigger::WithdrawMotions(Goods& goods, std::string_view restAnim) {
  const Ref<IInteractionTar> actor = Townsperson(goods, restAnim);
  if (!actor) return false;
  actor->RemoveTrigger(this);
  actor->SendSelected(-1);
  return true;
}

void Vessel_WithInter::InitAll() {
  Base::InitAll();
  onChildAdded.Add(this, &Vessel_WithInter::OnChildAdded);
  onChildRemoved.Add(this, &Vessel_WithInter::OnChildRemoved);
}

void Vessel_WithInter::OnCollect() {
  Base::OnCollect();
  onChildAdded.RemoveAll(this);
  onChildRemoved.RemoveAll(this);
}

bool Vessel_WithInter::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  ListMotions(goods);
  return true;
}

void Vessel_WithInter::OnChildRemoved(Goods& goods) {
  // The rest animation is replaced first, so Rest plays moren and not what was set before.
  if (WithdrawMotions(goods, CharaAnimType::moren)) Rest(goods);
}

// The bed

Ho_BedVesselTest::Ho_BedVesselTest() {
  interType = InterType::bed;
  Mytitle = _MyTitleEnum::justCharacter;
  pointCount = 1;
  maxCount = 1;
}

bool Ho_BedVesselTest::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  // The base has already listed the motions, so only the sleeping state is left to set and play.
  if (Townsperson(goods, CharaAnimType::sleep)) Rest(goods);
  return true;
}

void Ho_BedVesselTest::OnChildAdded(Goods& goods) {
  if (OfferMotions(goods, CharaAnimType::sleep)) Rest(goods);
}

// Unlike the base, this sets moren for later but does not play it here.
void Ho_BedVesselTest::OnChildRemoved(Goods& goods) { WithdrawMotions(goods, CharaAnimType::moren); }

Vec3 Ho_BedVesselTest::SleepingSpot() const { return pointCount == 1 ? node().Child(0).LocalPosition() : Vec3(0); }

Vec3 Ho_BedVesselTest::SleepingAngles() const { return pointCount == 1 ? node().Child(0).LocalAngles() : Vec3(0); }

void Ho_BedVesselTest::HowDoInVessel(Goods& goods, Vec3) {
  goods.KillMoveTweens();
  const Vec3 spot = HitSth::SortingGoods(this, SleepingSpot(), goods);
  // onChildAddedFin waits for the 0.3 s move to end; the turn started beside it is not waited for.
  goods.move_Tween =
      Tweens::LocalMove(goods.node(), spot, kLieDownSeconds).OnComplete(this, [this, goods = Ref(goods)] {
        onChildAddedFin(*goods);
      });
  goods.rotateTween = Tweens::LocalRotate(goods.node(), SleepingAngles(), kLieDownSeconds);
}

void Ho_BedVesselTest::SettleAsAuthored(Goods& goods) {
  goods.SetLocalPos(HitSth::SortingGoods(this, SleepingSpot(), goods));
  goods.SetLocalAngle(SleepingAngles());
}

}  // namespace tt
