#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace tt {

/// A sound: 16-bit samples, with the channels interleaved. A long one, such as a place's music, stays in its file and
/// is read from there as it plays.
class AudioClip : public Asset {
 public:
  /// Clips longer than this, loaded from a file, are read as they play.
  static constexpr double kReadAsPlayedAboveSeconds = 5;

  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// Reads a WAV file of 16-bit mono or stereo samples, all into memory. Throws for anything else.
  static std::shared_ptr<AudioClip> FromWav(std::string_view bytes);
  std::string ToWav() const;

  size_t FrameCount() const { return IsReadAsPlayed() ? framesInFile : samples.size() / channels; }
  double Duration() const { return static_cast<double>(FrameCount()) / sampleRate; }
  bool IsReadAsPlayed() const { return file != nullptr; }
  /// Fills `into` with the frames from `first` on. Reads a clip's file if it is read as played, and gives silence for
  /// what the file lacks or cannot give.
  void ReadFrames(size_t first, std::span<int16_t> into) const;

  int sampleRate = 44100;
  int channels = 1;
  /// All of them, unless the clip is read as played.
  std::vector<int16_t> samples;

 private:
  std::unique_ptr<const File> file;
  uint64_t samplesOffset = 0;  ///< Where the samples start in the file.
  size_t framesInFile = 0;
  mutable bool unreadable = false;  ///< Said so once.
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace tt
