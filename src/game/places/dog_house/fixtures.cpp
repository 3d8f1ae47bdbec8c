/*
 * Drives a two-leaved door, the fridge built on it, and a pair of floating eyes. A door change
 * either snaps both leaves to their resting loop or swings them; the children are updated as an
 * opening begins, but only once a closing swing is over. The eyes bob by one endless tween on
 * position, while a routine blinks them through scale alone.
 */
#include "game/places/dog_house/fixtures.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

namespace tt {

DEFINE_TYPE(DoorSpineAnim_2anim);
DEFINE_TYPE(FridgeEat);
DEFINE_TYPE(FloatingEyes);

namespace {

constexpr float kFloatSeconds = 1.5f;
constexpr float kShortestStare = 2, kLongestStare = 4, kBlinkSeconds = 0.2f, kShut = 0.2f;
/// One blink in this many follows the last at once.
constexpr int kDoubleBlinkOdds = 4;

}  // namespace

void DoorSpineAnim_2anim::ChangeState(bool open, bool isInit) {
  if (!isInit && !canUse) return;
  isOpened = open;
  if (isInit) {
    for (const Ref<Skeleton>& leaf : {anim, skanim2}) leaf->Loop(open ? openedAnimName : closedAnimName).SetMix(0);
    return UpdateChildren();
  }
  PlaySound(open ? openShifSound : closeShifSound);
  const std::string& swingName = open ? openAnimName : closeAnimAname;
  skanim2->Play(swingName);
  TrackEntry& swing = anim->Play(swingName);
  if (open) {
    UpdateChildren();
  } else {
    swing.onComplete.Add(this, &DoorSpineAnim::UpdateChildren);
  }
}

void FridgeEat::InitAll() {
  // A closing door waits for the swing of `anim` before it updates its children, so the second
  // door's skeleton has to take that part.
  anim = skAnim2;
  skanim2 = skAnim1;
  Base::InitAll();
}

void FloatingEyes::Start() {
  // Starting half the range down centres the float on the authored spot: with 0.2 at y 1, it runs
  // from 0.9 to 1.1.
  const Vec3 lowest = node().LocalPosition() - Vec3(0, rangeY / 2, 0);
  node().SetLocalPosition(lowest);
  Tweens::LocalMoveY(node(), lowest.y + rangeY, kFloatSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

void FloatingEyes::OnEnable() {
  // They may have been hidden in the middle of a blink.
  SetOpenness(1);
  blinking.Stop();
  blinking = StartRoutine(Blink());
}

Task FloatingEyes::Blink() {
  while (true) {
    if (Random::Range(0, kDoubleBlinkOdds) != 0) co_await Seconds(Random::Range(kShortestStare, kLongestStare));
    SetOpenness(kShut);
    co_await Seconds(kBlinkSeconds);
    SetOpenness(1);
    co_await Seconds(kBlinkSeconds);
  }
}

void FloatingEyes::SetOpenness(float share) {
  Vec3 scale = node().LocalScale();
  scale.y = share;
  node().SetLocalScale(scale);
}

}  // namespace tt
