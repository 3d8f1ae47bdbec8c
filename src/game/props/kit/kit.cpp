/*
 * Drives small skeleton props by taps, timers and the ends of their animations, and sorts a
 * panel's lists after a model. The peeking creature is a small state machine: Update sends it out,
 * Tap dazes it, and Ended picks the next animation from the name of the one that finished. The
 * other props stand alone and share no state with it.
 */
#include "game/props/kit/kit.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tracks.h"
#include "engine/tasks/task.h"
#include "game/core/audio/sound.h"

namespace tt {

DEFINE_TYPE(Kux_Chair);
DEFINE_TYPE(Kux_ClickSpine);
DEFINE_TYPE(Kux_Click_SpineAniS);
DEFINE_TYPE(Kux_DelaySpine);
DEFINE_TYPE(Kux_ResetUIIndex);
DEFINE_TYPE(Kux_banshi_cup);
DEFINE_TYPE(Kapibala_BagTitle);

// The tap skeleton

void Kux_ClickSpine::InitAll() {
  Base::InitAll();
  if (!skeleton1) skeleton1 = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, [this] {
    // A SoundType left at its default value means that the tap is silent.
    if (sound != SoundType{}) PlaySound(sound);
  });
}

// The peeking creature

void Kux_Click_SpineAniS::InitAll() {
  Base::InitAll();
  if (!skeletonAnimation) skeletonAnimation = node().GetBelow<Skeleton>(Search::All);
  onTouchClick.Add(this, &Kux_Click_SpineAniS::Tap);
  if (skeletonAnimation) skeletonAnimation->onComplete.Add(this, &Kux_Click_SpineAniS::Ended);
  // A head start of up to 2.5 seconds puts the first peek 5.5 to 8 seconds away, so creatures set
  // up together do not all come out at once.
  time = Random::Range(0.f, kFirstPeekSpread);
  CanPlaymoren = true;
}

void Kux_Click_SpineAniS::Update() {
  time += Time::Delta();
  // The clock runs on while the creature is dazed. If it is hidden again only at second 9, it
  // comes out in the next update.
  if (time < kPeekEverySeconds || !CanPlaymoren) return;
  time = 0;
  Accept(true);
  if (skeletonAnimation) skeletonAnimation->Play(kOut, false, 0);
}

void Kux_Click_SpineAniS::Accept(bool accepts) {
  canClick = accepts;
  // In its hole it takes no touch at all, so that a finger there pans the view instead of tapping nothing.
  SetCanTouch(accepts);
}

void Kux_Click_SpineAniS::Tap() {
  // Touch is shut off first, so a second tap cannot start the daze over, and the cleared flag
  // keeps Update from cutting into it.
  Accept(false);
  CanPlaymoren = false;
  if (!soundTypes.empty()) PlaySound(soundTypes[Random::Range(0, static_cast<int>(soundTypes.size()))]);
  if (skeletonAnimation) skeletonAnimation->Play(kDazed, false, 0);
}

void Kux_Click_SpineAniS::Ended(TrackEntry& entry) {
  // Each animation is played without looping, so its end is the signal for the next: out leads to
  // back, dazed to dazed back.
  const std::string_view name = entry.Name();
  if (name == kOut) {
    skeletonAnimation->Play(kBack, false, 0);
  } else if (name == kDazed) {
    skeletonAnimation->Play(kDazedBack, false, 0);
  } else if (name == kBack || name == kDazedBack) {
    // Hidden again: it waits for its next time out, and cannot be tapped in its hole.
    CanPlaymoren = true;
    Accept(false);
  }
}

// The late skeleton

void Kux_DelaySpine::Start() {
  if (!skeletonAnimation) skeletonAnimation = node().Get<Skeleton>();
  StartRoutine(PlayLater());
}

Task Kux_DelaySpine::PlayLater() {
  co_await Seconds(DelayTime);
  // Both are checked after the wait, so a skeleton gone by then is left alone and a name set
  // meanwhile still counts.
  if (skeletonAnimation && !SpineAniName.empty()) skeletonAnimation->Play(SpineAniName, AniLoop, 0);
}

// The panel's lists

void Kux_ResetUIIndex::ResetIndex() {
  if (!demoItems || !ResetItems || demoItems->ChildCount() != ResetItems->ChildCount()) return;
  for (int i = 0; i < demoItems->ChildCount(); ++i) {
    Node& demo = demoItems->Child(i);
    Node& list = ResetItems->Child(i);
    if (demo.ChildCount() != list.ChildCount()) continue;
    for (int j = 0; j < demo.ChildCount(); ++j) {
      // Going upwards keeps the places already filled. For a model A, B, C and a list C, A, B,
      // moving A to 0 gives A, C, B, and moving B to 1 gives A, B, C. A name that the list lacks
      // is passed over.
      if (const Ref<Node> item = list.Find(demo.Child(j).Name())) item->SetSiblingIndex(j);
    }
  }
}

}  // namespace tt
