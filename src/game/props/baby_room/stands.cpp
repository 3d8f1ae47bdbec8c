/*
 * Runs the standing places beside the tub and the crib, where a grown-up is set up on arrival and
 * released on leaving. Arrivals come through the put-in event, a rebuild or an authored placement,
 * and all three end in OnChildAdded. The crib side builds on the tub side: it narrows who may
 * stand there and listens to the animations played, so that the baby in the linked crib answers.
 * What it sets as the baby's resting animation is what the baby returns to when the grown-up goes.
 */
#include "game/props/baby_room/stands.h"

#include "engine/core/log.h"
#include "game/characters/baby.h"
#include "game/characters/character.h"
#include "game/vessels/hand_slot.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_vessel_babyBathtubSide);
DEFINE_TYPE(Qob_vessel_babyBedSide);

namespace {

constexpr std::string_view kSleep = "chuang/shui", kSleepSmiling = "chuang/shui2";
constexpr std::string_view kWaveBack = "biaoqing/weixiao-dazhaohu", kGiggle = "biaoqing/kaixin";

void SetHandsCanUse(Humanoid& grownUp, bool canUse) {
  // A hand that is absent is skipped, so a grown-up with one hand slot still works.
  for (const Ref<CharaHandVessel>& hand : {grownUp.rHandVessel, grownUp.lHandVessel}) {
    if (hand) hand->SetVesselCanUse(canUse);
  }
}

Ref<Ho_Baby> BabyIn(Vessel& crib) { return crib.node().GetBelow<Ho_Baby>(Search::All); }

}  // namespace

void Qob_vessel_babyBathtubSide::InitAll() {
  Base::InitAll();
  // These members are virtual, so the crib side's override of OnChildRemoved is reached through
  // this same registration and needs none of its own.
  onChildAdded.Add(this, &Qob_vessel_babyBathtubSide::OnChildAdded);
  onChildRemoved.Add(this, &Qob_vessel_babyBathtubSide::OnChildRemoved);
}

void Qob_vessel_babyBathtubSide::OnDele() {
  onChildAdded.Remove(this, &Qob_vessel_babyBathtubSide::OnChildAdded);
  onChildRemoved.Remove(this, &Qob_vessel_babyBathtubSide::OnChildRemoved);
}

bool Qob_vessel_babyBathtubSide::Takes(Goods& goods) {
  const Ref<Humanoid> grownUp = Ref(goods).As<Humanoid>();
  if (!grownUp) return false;
  const Ref<IMakeChara> made = Ref(goods).As<IMakeChara>();
  // A humanoid without make data passes, since only that data can mark it as a child.
  return !made || !made->CurMakeData.IsChild();
}

bool Qob_vessel_babyBathtubSide::CanInVessel(Goods& goods) { return Takes(goods) && Base::CanInVessel(goods); }

// A rebuild raises no put-in, so whoever was saved standing here is turned and offered the motions again.
bool Qob_vessel_babyBathtubSide::InitInVessel(Goods& goods) {
  if (!Base::InitInVessel(goods)) return false;
  OnChildAdded(goods);
  return true;
}

void Qob_vessel_babyBathtubSide::SettleAsAuthored(Goods& goods) {
  Base::SettleAsAuthored(goods);
  OnChildAdded(goods);
}

void Qob_vessel_babyBathtubSide::OnChildAdded(Goods& goods) {
  const Ref<Humanoid> grownUp = Ref(goods).As<Humanoid>();
  // Takes is asked again because a rebuild or an authored placement need not have passed
  // CanInVessel.
  if (!grownUp || !Takes(goods)) return;
  if (charaTowards != 0) grownUp->SwitchToward(charaTowards);
  SetHandsCanUse(*grownUp, false);
  grownUp->AddTrigger(this);
  grownUp->SendSelected(1, this);
}

// Undoes OnChildAdded: hands, trigger and selection are all given back. The resting animation is
// reset too, so that a motion begun here does not remain the default elsewhere.
void Qob_vessel_babyBathtubSide::OnChildRemoved(Goods& goods) {
  const Ref<Humanoid> grownUp = Ref(goods).As<Humanoid>();
  if (!grownUp || !Takes(goods)) return;
  SetHandsCanUse(*grownUp, true);
  grownUp->stateDefAnim = kStandAnim;
  grownUp->PlayAnim(kStandAnim, true);
  grownUp->RemoveTrigger(this);
  grownUp->SendSelected(-1);
}

// The crib side

void Qob_vessel_babyBedSide::InitAll() {
  Base::InitAll();
  onPlayAnim.Add(this, &Qob_vessel_babyBedSide::OnPlayAnim);
}

void Qob_vessel_babyBedSide::OnDele() {
  onPlayAnim.Remove(this, &Qob_vessel_babyBedSide::OnPlayAnim);
  Base::OnDele();
}

// The town's own grown-ups: her own characters are not of the crib's company.
bool Qob_vessel_babyBedSide::Takes(Goods& goods) { return Ref(goods).Is<Character>() && Base::Takes(goods); }

// The baby is sent back to its resting animation before the grown-up is released. After a greeting
// that is kSleep, after faces kSleepSmiling, as OnPlayAnim left it.
void Qob_vessel_babyBedSide::OnChildRemoved(Goods& goods) {
  if (Ref(goods).Is<Character>() && babyBedVessel) {
    if (const Ref<Ho_Baby> baby = BabyIn(*babyBedVessel)) baby->PlayAnim(baby->stateDefAnim, true);
  }
  Base::OnChildRemoved(goods);
}

void Qob_vessel_babyBedSide::OnPlayAnim(const std::string& animName, const std::string& eventName) {
  // Only the start of a motion counts; other events of the same animation would make the baby
  // begin its answer again.
  if (!babyBedVessel || eventName != kMotionStart) return;
  const Ref<Ho_Baby> baby = BabyIn(*babyBedVessel);
  if (!baby) return;
  if (animName == kGreeting) {
    // Told as information: the greeting is no fault, and an error would stop every check that plays it.
    Log::Info("宝宝床前打招呼");
    // The resting animation is only stored here, while the wave is what plays now; OnChildRemoved
    // later plays the stored one.
    baby->stateDefAnim = kSleep;
    baby->PlayAnim(kWaveBack, true);
  } else if (animName == kFaces) {
    Log::Info("宝宝床前做鬼脸");
    baby->stateDefAnim = kSleepSmiling;
    baby->PlayAnim(kGiggle, true);
  }
}

}  // namespace tt
