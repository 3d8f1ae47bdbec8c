#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"

namespace tt {

/// A sound in memory: 16-bit samples, with the channels interleaved.
class AudioClip : public Asset {
 public:
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// Reads a WAV file of 16-bit mono or stereo samples. Throws for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);
  std::string ToWav() const;

  size_t FrameCount() const { return samples.size() / channels; }
  double Duration() const { return static_cast<double>(FrameCount()) / sampleRate; }

  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace tt
