#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_window.h"

namespace tt {

struct StereoGain {
  float left = 1, right = 1;

  bool operator==(const StereoGain&) const = default;
};

/// Adds up the clips that are playing. The game calls it from the main thread and the sound device from its own,
/// where nothing is allocated or freed. It only makes sound: how long a clip lasts is the game clock's business.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr size_t kMaxVoices = 48;
  /// Names one playing of a clip; 0 names none.
  using VoiceId = uint64_t;

  /// Gives 0 when every voice is busy: one more sound in that din is not missed.
  VoiceId Start(std::shared_ptr<const AudioClip> clip, bool loop, StereoGain gain);
  /// Changes of gain, and stopping, glide over a few milliseconds so that they do not click.
  void SetGain(VoiceId id, StereoGain gain);
  void Stop(VoiceId id);
  /// Lets go of the clips that have ended, and reads on in those that are read as they play.
  void ReleaseEnded();

  /// Fills `output` with interleaved stereo that never leaves -1 to 1, however much is playing.
  void Mix(std::span<float> output);

 private:
  struct Voice {
    VoiceId id = 0;  ///< 0 once it has ended.
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    StereoGain gain, targetGain;
    bool loop = false;
    bool isStopping = false;
    /// What it holds of a clip that is read as it plays, and where in the clip it was when that was last moved on.
    std::unique_ptr<AudioWindow> window;
    double windowMovedAt = 0;

    float Sample(int channel) const;
    void AddTo(std::span<float> output);
    void MoveWindow();
  };

  Voice* Find(VoiceId id);
  void Limit(std::span<float> output);

  std::mutex mutex;
  std::array<Voice, kMaxVoices> voices;
  VoiceId lastId = 0;
  float limiterGain = 1;
};

}  // namespace tt
