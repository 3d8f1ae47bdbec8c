/*
 * Plays one sound at a time on a pooled AudioSource, then frees the player for the next. PlaySound
 * sets up the source and starts a routine that waits out the delay, plays and, with autoKill,
 * watches for the end. A natural end and a stop both go through ResetAudio, which clears the state
 * and starts the countdown to onCollect.
 */
#include "game/core/audio/audio_source_item.h"

#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(AudioSourceItem);

namespace {

constexpr int kFramesUntilFree = 3;

}  // namespace

void AudioSourceItem::OnCreate() { audioSource = node().GetOrAdd<AudioSource>(); }

void AudioSourceItem::Update() {
  if (followed) node().SetPosition({Vec2(followed->Position()), 0});
}

// The caller sets audioId, not this method. While it is kNoSound, StopImmediately does nothing and
// WaitPlayEnd skips the reset.
void AudioSourceItem::PlaySound(const Request& request, float volume) {
  audioSource->SetClip(request.clip, request.name);
  audioSource->volume = volume;
  audioSource->loop = request.loop;
  audioSource->positional = request.point.has_value();
  if (request.point) node().SetPosition({request.point->x, 0, 0});
  startSoundCoro = StartRoutine(StartAfter(request.delay, request.autoKill));
}

void AudioSourceItem::Follow(Ref<Node> target) {
  followed = target;
  Update();
}

void AudioSourceItem::StopImmediately() {
  if (audioId == kNoSound) return;
  // Either routine may be pending: the first during the delay, the second while the clip plays.
  startSoundCoro.Stop();
  stopSoundsCoro.Stop();
  ResetAudio();
}

void AudioSourceItem::UsedToUnused() {
  StopImmediately();
  // Ends the CollectSoon that ResetAudio may just have started, which would otherwise raise
  // onCollect a second time some frames later.
  StopAllRoutines();
  isCollect = true;
  onCollect();
}

Task AudioSourceItem::StartAfter(float delay, bool autoKill) {
  if (delay > 0) co_await Seconds(delay);
  audioSource->Play();
  if (autoKill) stopSoundsCoro = StartRoutine(WaitPlayEnd());
}

Task AudioSourceItem::WaitPlayEnd() {
  // At least a frame, so that whoever asked for the sound has added their callback even when the clip is empty.
  do co_await NextFrame();
  while (audioSource->IsPlaying());
  onComplete();
  if (audioId != kNoSound) ResetAudio();  // Unless the callback has stopped this very sound.
}

Task AudioSourceItem::CollectSoon() {
  co_await Frames(kFramesUntilFree);
  isCollect = true;
  onCollect();
}

void AudioSourceItem::ResetAudio() {
  onComplete.Clear();
  audioId = kNoSound;
  followed = nullptr;
  if (audioSource) {
    audioSource->SetClip(nullptr);
    audioSource->positional = false;
  }
  node().SetLocalPosition(Vec3(0));
  if (IsActive()) StartRoutine(CollectSoon());
}

}  // namespace tt
