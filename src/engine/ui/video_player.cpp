#include "engine/ui/video_player.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace tt {

void VideoPlayer::Prepare() {
  if (prepared) return;
  Assets::LoadLater<SpriteAtlas>(*this, film, [this](const std::shared_ptr<SpriteAtlas>& atlas) {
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
    auto index = static_cast<size_t>(time * framesPerSecond);
    if (index >= frames.size()) {
      time = 0;
      index = 0;
      if (!loops || frames.empty()) break;
      onEnd();
    }
    ShowFrame(index);
    co_await NextFrame();
  }
  playing = {};  // a listener may play it again
  onEnd();
}

void VideoPlayer::ShowFrame(size_t index) {
  if (index >= frames.size()) return;
  if (const Ref<Image> image = node().Get<Image>()) image->sprite = frames[index];
  if (const Ref<SpriteRenderer> renderer = node().Get<SpriteRenderer>()) renderer->sprite = frames[index];
}

}  // namespace tt
