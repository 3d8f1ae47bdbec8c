/*
 * Plays skeleton animations on decorations, at a tap or on a timer. The tap classes share one
 * index into animNames, which ChooseNext moves before the new animation starts; one of them loops
 * it, the other plays it once and returns to the idle. The timed class keeps its own idle name and
 * goes back to it when the animation it started completes. The last type only moves its node up
 * and down.
 */
#include "game/props/random_anim.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/enums/sound_type.h"
#include "game/core/util/delay.h"

namespace tt {

DEFINE_TYPE(TapAnimation);
DEFINE_TYPE(PlayAnimRandom_Click);
DEFINE_TYPE(PlayAnimRandomReturn_Click);
DEFINE_TYPE(PlayAnimRandomTime);
DEFINE_TYPE(GuihuoMove);

namespace {

constexpr float kBobHeight = 0.5f;

void LoopOrRest(Skeleton& skeleton, const std::string& idle) {
  idle.empty() ? skeleton.PlayRest() : skeleton.Loop(idle);
}

}  // namespace

// Stops a badly set up decoration here, so that the later methods can use skAnim unchecked and
// ChooseNext never divides by zero.
void TapAnimation::OnLoaded() {
  Base::OnLoaded();
  if (!skAnim) skAnim = node().GetBelow<Skeleton>(Search::All);
  if (!skAnim) throw Error("it needs a skeleton on or below its node");
  if (animNames.empty()) throw Error("`animNames` is empty");
}

void TapAnimation::ChooseNext() {
  // With three animations and index 2, playing in order wraps to 0, while a random step of 1 or 2
  // gives 0 or 1.
  const int count = static_cast<int>(animNames.size());
  // A step short of a whole round cannot land where it started, unless there is nowhere else.
  nowPlayIndex = (nowPlayIndex + (isPlayInOrder ? 1 : Random::Range(1, count))) % count;
}

void TapAnimation::PlaySoundSoon() {
  if (!soundType.empty()) ThisDelayCall(this, delayAudio, [this] { PlaySound(Random::Pick(soundType)); });
}

void PlayAnimRandom_Click::InitAll() {
  Base::InitAll();
  onTouchClick.Add(this, [this] {
    ChooseNext();
    PlayDBAmin(false);
  });
  PlayDBAmin(true);
}

void PlayAnimRandom_Click::PlayDBAmin(bool isInit) {
  skAnim->Loop(CurrentAnim());
  if (!isInit) PlaySoundSoon();
  onTargetAnimPlay();
}

void PlayAnimRandomReturn_Click::Start() {
  Base::Start();
  startAnimName = skAnim->CurrentName();
  // Completions are told apart by name, so the end of a round of the idle loop does not count as
  // the end of the tapped animation.
  skAnim->onComplete.Add(this, [this](TrackEntry& entry) {
    if (entry.Name() == CurrentAnim()) ResetSkAnim();
  });
  onTouchClick.Add(this, &PlayAnimRandomReturn_Click::PlayDBAmin);
}

void PlayAnimRandomReturn_Click::PlayDBAmin() {
  if (isWaitFin) canClick = false;
  ChooseNext();
  skAnim->Play(CurrentAnim());
  PlaySoundSoon();
}

void PlayAnimRandomReturn_Click::ResetSkAnim() {
  LoopOrRest(*skAnim, startAnimName);
  canClick = true;
}

void PlayAnimRandomTime::Start() {
  skAnim = node().GetBelow<Skeleton>();
  skAnim->onComplete.Add(this, &PlayAnimRandomTime::OnAnimComplete);
  if (startAnimName.empty()) startAnimName = skAnim->CurrentName();
  LoopOrRest(*skAnim, startAnimName);
  if (randomPlay) {
    StartRoutine(PlayOnTimer());
  } else {
    node().GetOrAdd<MyCollButton>().onTouchClick.Add(this, &PlayAnimRandomTime::PlayIfIdle);
  }
}

Task PlayAnimRandomTime::PlayOnTimer() {
  // Counts the waits, not the animations seen: a turn that finds the skeleton busy is used up too.
  // A loopsTimes of 0 plays nothing.
  for (int played = 0; loopsTimes == kEndless || played < loopsTimes; ++played) {
    co_await Seconds(Random::Range(delayTime.x, delayTime.y));
    PlayDBAmin();
  }
}

void PlayAnimRandomTime::PlayDBAmin() {
  if (skAnim->CurrentName() != startAnimName) return;
  if (playSoundType != SoundType::none) DelayCall(this, soundDely, [this] { PlaySound(playSoundType); });
  onTargetAnimPlay();
  PlayDBAmin(Random::Pick(animNames));
}

void PlayAnimRandomTime::PlayDBAmin(const std::string& animName) {
  // Kept for OnAnimComplete, which goes back to the idle only when this very name ends.
  lastAnimName = animName;
  skAnim->Play(lastAnimName);
}

void PlayAnimRandomTime::OnAnimComplete(TrackEntry& entry) {
  if (lastAnimName.empty() || entry.Name() != lastAnimName) return;
  onAnimBackPlay();
  LoopOrRest(*skAnim, startAnimName);
}

void GuihuoMove::Start() {
  // Rises half a unit and returns, at a steady speed; the random length lets neighbouring lights
  // drift out of step.
  Tweens::LocalMoveY(node(), node().LocalPosition().y + kBobHeight, Random::Range(1.f, 2.f))
      .SetEase(Ease::Linear)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

}  // namespace tt
