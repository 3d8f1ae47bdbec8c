#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tt {

struct StereoGain;

/// The ear: positional sounds are heard from the one that was enabled last.
class AudioListener : public Component {
 public:
  COMPONENT(AudioListener, Component)
  void OnEnable() override;
};

/// Plays one clip at a time. It is timed by the engine's clock, so it behaves the same with no sound device.
class AudioSource : public Component {
 public:
  COMPONENT(AudioSource, Component, volume, loop, positional, minDistance, maxDistance, spread)
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  /// Stops what is playing. `name` is what the record of played sounds calls the clip; by default its path.
  void SetClip(AudioClipPtr clip, std::string name = {});
  const AudioClipPtr& Clip() const { return clip; }
  const std::string& ClipName() const { return clipName; }

  /// Starts the clip from its beginning.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// How loud it is in each ear, with its volume, distance and side.
  StereoGain HeardGain() const;
  /// The spectrum of the first channel of the clip where it plays now (see `Spectrum::Of`), read from the same
  /// samples that the mixer plays and by the same clock, so that it moves also with no sound device. At most
  /// `Spectrum::kMaxBands` bands; all 0 while nothing plays.
  void GetSpectrumData(std::span<float> bands) const;

  float volume = 1;
  /// Read when it starts to play.
  bool loop = false;
  /// Whether it is at full volume within `minDistance` of the listener, and fades evenly to nothing at `maxDistance`.
  bool positional = false;
  float minDistance = 10;
  float maxDistance = 20;
  /// How much of a positional sound at one side still reaches the other ear.
  float spread = 0.5f;

 private:
  AudioClipPtr clip;
  std::string clipName;
  uint64_t voice = 0;
  double startTime = 0, endTime = 0;
};

}  // namespace tt
