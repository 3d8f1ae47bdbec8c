/*
 * Runs a whack-a-mole game with sharks. While enabled, the game sends up a random shark every few
 * seconds; each shark then runs its own course of pop-up, laugh and disappearance, and opens and
 * closes the time in which it can be hit. The hammer, while held, swings and samples what is under
 * its head, and calls HitFun on sharks that it finds there twice running. A shark's `canHit` is
 * what joins the two sides.
 */
#include "game/places/monster_restaurant/whack_a_shark.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/spawn/spawn_manager.h"
#include "game/core/util/delay.h"
#include "game/services/analytics.h"
#include "game/touch/my_global.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(Qob_DiShuShaYuItem);
DEFINE_TYPE(Qob_DaDiShuTool);
DEFINE_TYPE(Qob_DiShuChuiZi);

namespace {

// The pause between pop-ups, in whole seconds.
constexpr int kMinPause = 3, kMaxPause = 5;
// A shark can be hit from this long after it starts up until this long into its laugh.
constexpr float kHittableAfter = 0.3f, kHittableInLaugh = 1.5f;
// The hammer checks this often, and hits what was under its head at two checks running.
constexpr float kCheckSeconds = 0.1f;
// One swing goes from 0 to 35 degrees and back in 0.3 seconds.
constexpr float kSwingDegrees = 35, kSwingSeconds = 0.15f;

}  // namespace

// A shark

void Qob_DiShuShaYuItem::OnCreate() { HideFun(); }

void Qob_DiShuShaYuItem::OnDestroy() {
  // Both delayed calls use this shark, so they must not fire once it is gone.
  cor1.Stop();
  cor2.Stop();
}

Ref<Collider> Qob_DiShuShaYuItem::Collider_() {
  if (!this_Coll2D) this_Coll2D = node().Get<Collider>();
  return this_Coll2D;
}

Ref<Skeleton> Qob_DiShuShaYuItem::Spine() {
  if (!theSpine) {
    const Ref<Node> anima = node().Find("SpineAnima");
    theSpine = anima ? anima->Get<Skeleton>() : nullptr;
  }
  return theSpine;
}

// Flag and collider change together: the collider lets the hammer find the shark, and the flag is
// what HitFun tests.
void Qob_DiShuShaYuItem::SetHittable(bool hittable) {
  canHit = hittable;
  if (const Ref<Collider> area = Collider_()) area->SetEnabled(hittable);
}

// Hides the picture by scaling it to nothing and lets the shark be picked again. The hittable
// state is not touched here.
void Qob_DiShuShaYuItem::GoDown() {
  isShowing = false;
  if (const Ref<Skeleton> spine = Spine()) spine->node().SetLocalScale(Vec3(0));
}

void Qob_DiShuShaYuItem::HideFun() {
  // The delays stop first, so that a pending one cannot make a hidden shark hittable again.
  cor1.Stop();
  cor2.Stop();
  SetHittable(false);
  GoDown();
}

// Chains pop-up, laugh and going down by their completions, with two delays for the hittable time.
// If "chu" lasted 1 second, the shark could be hit from 0.3 until 2.5 seconds, which is 1 plus the
// 1.5 seconds into the laugh. A call while the shark is up or dizzy does nothing.
void Qob_DiShuShaYuItem::ShowAnimaFun() {
  if (isShowing) return;
  isShowing = true;
  const Ref<Skeleton> spine = Spine();
  if (spine) spine->node().SetLocalScale(Vec3(1));
  cor1 = ThisDelayCall(this, kHittableAfter, [this] { SetHittable(true); });
  if (!spine) return;
  spine->Play("chu").onComplete.Add(this, [this](TrackEntry&) {
    const Ref<Skeleton> laughing = Spine();
    if (!laughing) return;
    laughing->Play("xiao").onComplete.Add(this, [this](TrackEntry&) { GoDown(); });
    cor2 = ThisDelayCall(this, kHittableInLaugh, [this] { SetHittable(false); });
  });
}

void Qob_DiShuShaYuItem::HitFun() {
  if (!canHit) return;
  MyFlurry::LogEvent("海怪打鲨鱼的次数");
  cor1.Stop();
  cor2.Stop();
  // From here a second blow is turned away, so one pop-up gives one hit at most.
  SetHittable(false);
  const Ref<Skeleton> spine = Spine();
  if (!spine) return GoDown();
  // The dizzy spin replaces the pop-up or the laugh, whose endings then never come.
  spine->Play("yun").onComplete.Add(this, [this](TrackEntry&) {
    GoDown();
    // The smoke is hung on the global node, not on the shark.
    SpawnManager::CreatEffect(EffectBaseIdType::bigSmoke, MyGlobal::Instance().node(), node().Position());
  });
}

// The game

void Qob_DaDiShuTool::OnEnable() { StartRoutine(RandomCreateDiShuFun(), "RandomCreateDiShuFun"); }

void Qob_DaDiShuTool::OnDisable() {
  StopRoutine("RandomCreateDiShuFun");
  for (const Ref<Qob_DiShuShaYuItem>& shark : itemArr) {
    if (shark) shark->HideFun();
  }
}

Task Qob_DaDiShuTool::RandomCreateDiShuFun() {
  for (;;) {
    // The upper bound is exclusive, hence the + 1: the pause is 3, 4 or 5 seconds.
    co_await Seconds(static_cast<float>(Random::Range(kMinPause, kMaxPause + 1)));
    if (itemArr.empty()) continue;
    // The pick may fall on a shark that is already up, which ignores it; that round then brings
    // nothing new.
    if (const Ref<Qob_DiShuShaYuItem>& shark = Random::Pick(itemArr)) shark->ShowAnimaFun();
  }
}

// The hammer

void Qob_DiShuChuiZi::InitAll() {
  Base::InitAll();
  if (const Ref<Node> head = node().Find("HitColl")) hit_Coll2D = head->Get<Collider>();
  // The head stays off until the hammer is held, so a hammer lying about touches no shark.
  if (hit_Coll2D) hit_Coll2D->SetEnabled(false);
}

void Qob_DiShuChuiZi::TouchDown() {
  Base::TouchDown();
  canHit = true;
  if (hit_Coll2D) hit_Coll2D->SetEnabled(true);
  // Loops without end, so TouchUp has to kill it.
  swing = Tweens::LocalRotate(node(), {0, 0, kSwingDegrees}, kSwingSeconds).SetLoops(-1, LoopType::Yoyo);
  StartRoutine(AddWater(), "AddWater");
}

void Qob_DiShuChuiZi::TouchUp() {
  Base::TouchUp();
  if (hit_Coll2D) hit_Coll2D->SetEnabled(false);
  StopRoutine("AddWater");
  swing.Kill();
  // Comes after the kill, which can leave the hammer at any tilt; this sets it upright again.
  node().SetLocalAngles(Vec3(0));
}

// Compares two samples taken 0.1 seconds apart. A shark under the head at 0.0 and 0.1 is hit at
// 0.1; one first met at 0.1 goes into the next round's `before` and is hit at 0.2 if still there.
// A shark merely brushed between checks is spared.
Task Qob_DiShuChuiZi::AddWater() {
  for (;;) {
    if (!hit_Coll2D) co_return;
    const std::vector<Ref<Qob_DiShuShaYuItem>> before = HitSth::HitSthOnDrag<Qob_DiShuShaYuItem>(*hit_Coll2D);
    canAddWater = !before.empty();
    co_await Seconds(kCheckSeconds);
    // The collider is tested again because it may have gone during the wait.
    if (!canAddWater || !hit_Coll2D) continue;
    for (const Ref<Qob_DiShuShaYuItem>& shark : HitSth::HitSthOnDrag<Qob_DiShuShaYuItem>(*hit_Coll2D)) {
      if (std::ranges::count(before, shark) == 0 || !shark->canHit || !canHit) continue;
      shark->HitFun();
      ++hits;
    }
  }
}

}  // namespace tt
