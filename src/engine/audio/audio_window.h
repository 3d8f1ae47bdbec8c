#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tt {

/// What one voice holds of a clip that is read as it plays: the frames around where it plays, in a ring.
class AudioWindow {
 public:
  AudioWindow(size_t capacity, int channels);

  /// The sample of a frame of the clip, or silence if the frame is not held, as when the game was held up for so
  /// long that the voice played on past what had been read.
  int16_t At(size_t frame, int channel, size_t clipFrames) const;
  /// Holds `count` frames of the clip from `first` on, going round from its end to its start if it loops. Reads only
  /// what it did not hold already.
  void Hold(const AudioClip& clip, size_t first, size_t count, bool loop);

 private:
  /// How far `frame` lies after the first frame held, going round the clip's end.
  size_t After(size_t frame, size_t clipFrames) const;
  size_t Slot(size_t offset) const { return (firstSlot + offset) % capacity; }

  size_t capacity;
  int channels;
  std::vector<int16_t> ring;
  size_t first = 0;      ///< The first frame of the clip held,
  size_t firstSlot = 0;  ///< where it lies in the ring,
  size_t held = 0;       ///< and how many follow it there.
};

}  // namespace tt
