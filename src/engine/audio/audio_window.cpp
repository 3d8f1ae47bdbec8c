#include "engine/audio/audio_window.h"

#include <algorithm>

namespace tt {

AudioWindow::AudioWindow(size_t capacity, int channels)
    : capacity(capacity), channels(channels), ring(capacity * channels) {}

size_t AudioWindow::After(size_t frame, size_t clipFrames) const {
  return frame >= first ? frame - first : frame + clipFrames - first;
}

int16_t AudioWindow::At(size_t frame, int channel, size_t clipFrames) const {
  const size_t offset = After(frame, clipFrames);
  return offset < held ? ring[Slot(offset) * channels + channel] : int16_t{0};
}

void AudioWindow::Hold(const AudioClip& clip, size_t from, size_t count, bool loop) {
  const size_t clipFrames = clip.FrameCount();
  if (clipFrames == 0) return;
  from %= clipFrames;
  count = std::min({count, capacity, loop ? clipFrames : clipFrames - from});
  // Keeps what it holds from `from` on, and lets the rest go.
  const size_t offset = After(from, clipFrames);
  if (offset < held) {
    firstSlot = Slot(offset);
    held -= offset;
  } else {
    firstSlot = 0;
    held = 0;
  }
  first = from;
  while (held < count) {
    const size_t frame = (first + held) % clipFrames;
    const size_t slot = Slot(held);
    // As far as the end of the clip, of the ring or of what is wanted, whichever comes first.
    const size_t run = std::min({count - held, clipFrames - frame, capacity - slot});
    clip.ReadFrames(frame, std::span(ring).subspan(slot * channels, run * channels));
    held += run;
  }
}

}  // namespace tt
