/*
 * Plays a film on the node's skeleton if it has one, and otherwise as atlas sprites shown on its
 * image or sprite renderer. Run waits until the film is prepared, then shows the moment given by
 * `time` once a frame.
 */
#include "engine/ui/video_player.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"

namespace tt {

DEFINE_TYPE(VideoPlayer);

void VideoPlayer::Prepare() {
  if (node().Get<Skeleton>()) prepared = true;
  if (prepared) return;
  Assets::LoadLater<SpriteAtlas>(*this, film, [this](const std::shared_ptr<SpriteAtlas>& atlas) {
    // Prepare may ask again before the atlas arrives, and only the first answer counts.
    if (std::exchange(prepared, true)) return;
    if (!atlas) return Assets::ReportMissing("film", film);
    frames.assign(atlas->Sprites().begin(), atlas->Sprites().end());
    std::erase(frames, atlas->Find(""));
    ShowFrame(0);
  });
}

void VideoPlayer::Play() {
  if (!playing) playing = StartRoutine(Run());
}

void VideoPlayer::Stop() {
  Pause();
  time = 0;
}

void VideoPlayer::OnEnable() {
  if (playOnEnable) Play();
}

Task VideoPlayer::Run() {
  Prepare();
  co_await Until([this] { return prepared; });
  for (;; time += Time::Delta()) {
    if (!ShowTime()) {
      time = 0;
      // A film with nothing to show fails again at time zero, which ends the routine even when it
      // loops.
      if (!loops || !ShowTime()) break;
      onEnd();
    }
    co_await NextFrame();
  }
  playing = {};  // a listener may play it again
  onEnd();
}

bool VideoPlayer::ShowTime() {
  if (const Ref<Skeleton> skeleton = node().Get<Skeleton>()) {
    // The skeleton is held still, so that the film keeps the player's time through a pause.
    skeleton->timeScale = 0;
    if (time == 0) skeleton->Play(film);
    if (time > 0) skeleton->Advance(Time::Delta());
    return time < skeleton->DurationOf(film);
  }
  // At 10 frames a second, 0.25 seconds shows frame 2.
  const auto index = static_cast<size_t>(time * framesPerSecond);
  ShowFrame(index);
  return index < frames.size();
}

void VideoPlayer::ShowFrame(size_t index) {
  // Past the end, the last frame stays in view.
  if (index >= frames.size()) return;
  if (const Ref<Image> image = node().Get<Image>()) image->sprite = frames[index];
  if (const Ref<SpriteRenderer> renderer = node().Get<SpriteRenderer>()) renderer->sprite = frames[index];
}

}  // namespace tt
