/*
 * Fills cups in two ways. WashVegTub is a toggle: opening the tap grows the stream, raises the
 * basin's level and starts the sound and the FillCups routine, and closing it undoes these.
 * JuiceCup waits for a cup to arrive on parVessel, then fills it, shows the stream and lifts the
 * cup to the spout. Both ask CanAddWater before they change a cup.
 */
#include "game/props/home/sink.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"
#include "game/core/util/my_extension.h"
#include "game/goods/cup.h"
#include "game/touch/my_coll_button.h"
#include "game/vessels/hit_sth.h"

namespace tt {

DEFINE_TYPE(WashVegTub);
DEFINE_TYPE(JuiceCup);
DEFINE_TYPE(TeaPot);

namespace {

constexpr float kStreamSeconds = 0.5f, kStreamEndSeconds = 0.3f, kDrainDelay = 1;
constexpr float kCupSeconds = 0.5f;

constexpr float kPourSeconds = 0.5f, kLiftSeconds = 0.1f;
/// How far off the spout a cup may stand, as a share of its width.
constexpr float kSpoutReach = 0.6f;
/// In the spout's space: where a cup's rim is lifted to, and the lowest that its foot goes.
constexpr float kRimHeight = 0.3f, kTrayHeight = -0.6f;

}  // namespace

void WashVegTub::Start() {
  SetLocalScaleY(*fillWater, fillRange.x);
  SetLocalScaleY(*dropWater, 0);
  switcher->onTouchClick.Add(this, &WashVegTub::OnTouched);
}

void WashVegTub::OnTouched() {
  isPuring = !isPuring;
  // A tap may come while the last tweens still run or wait out their delay; with them gone, the
  // new ones start from the current scale.
  Tweens::Kill(*dropWater);
  Tweens::Kill(*fillWater);
  if (isPuring) {
    Tweens::ScaleY(*dropWater, 1, kStreamSeconds);
    MoveLevel(fillRange.y, kStreamSeconds);
    running.Start(waterAudio, node().Position());
    filling = Routines::StartLasting(*this, FillCups());
  } else {
    Tweens::ScaleY(*dropWater, 0, kStreamEndSeconds);
    MoveLevel(fillRange.x, kDrainDelay);
    running.Stop();
    filling.Stop();
  }
}

void WashVegTub::MoveLevel(float level, float delay) {
  // Keeps the water's speed constant: from 0.645 to 1 is half of the range 0.29 to 1, so it takes
  // 1 of the 2 seconds. The two ends of fillRange must differ, since their difference is the
  // divisor.
  const float share = std::abs(level - fillWater->LocalScale().y) / (fillRange.y - fillRange.x);
  Tweens::ScaleY(*fillWater, level, share * fillTime).SetDelay(delay);
}

Task WashVegTub::FillCups() {
  while (true) {
    // Only a cup found in two samples half a second apart is filled. One that arrives 0.1 seconds
    // after a sample misses that pair and is filled by the next, 0.9 seconds after it came.
    const std::vector<Ref<Cup>> before = HitSth::HitSthOnDrag<Cup>(*water_Coll);
    co_await Seconds(kCupSeconds);
    if (before.empty()) continue;
    for (const Ref<Cup>& cup : HitSth::HitSthOnDrag<Cup>(*water_Coll)) {
      if (std::ranges::count(before, cup) == 0 || !cup->isEmpty || !cup->CanAddWater(waterName)) continue;
      PlaySound(SoundType::addCoffee);
      cup->ChangeCupState(waterName);
    }
  }
}

JuiceCup::JuiceCup() {
  Mytitle = _MyTitleEnum::cup;
  pointCount = 1;
  maxCount = 1;
}

void JuiceCup::InitAll() {
  Base::InitAll();
  drop = node().Child("drop");
  parVessel->onChildAddedFin.Add(this, &JuiceCup::Serve);
}

void JuiceCup::Serve(Goods& goods) {
  const Ref<Cup> cup = Ref(goods).As<Cup>();
  if (!cup) return;
  const Vec3 spot = node().ToLocal(cup->pos());
  // A cup 0.5 wide is served when it stands less than 0.3 to either side.
  if (std::abs(spot.x) >= kSpoutReach * cup->size.x || !cup->CanAddWater(waterName)) return;
  cup->ChangeCupState(waterName);
  Pour();

  // A cup 0.5 high has its foot put at -0.2, which brings the rim to 0.3; one 1.2 high would need
  // -0.9 and stops at -0.6. The result then goes through world space into that of parVessel.
  const Vec3 raised = node().ToWorld(WithY(spot, std::max(kRimHeight - cup->size.y, kTrayHeight)));
  const Vec3 target = HitSth::SortingGoods(parVessel, parVessel->node().ToLocal(raised), *cup);
  cup->moveY_Tween = Tweens::LocalMoveY(cup->node(), target.y, kLiftSeconds);
}

void JuiceCup::Pour() {
  PlaySound(SoundType::cat_pour_juice);
  drop->SetActive(true);
  // The stream's sound starts as the closure is built, and its id travels along, so each pour
  // stops its own sound.
  DelayCall(this, kPourSeconds, [this, audioId = PlaySound(waterSd)] {
    drop->SetActive(false);
    StopSound(audioId);
  });
}

}  // namespace tt
