#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tt::synth {

inline constexpr int kSampleRate = 44100;

/// One channel of sound at `kSampleRate`; 1 is full scale.
using Signal = std::vector<float>;
using Channels = std::vector<Signal>;

size_t SampleCount(double seconds);
float DecibelsToGain(float decibels);
float SemitonesToRatio(float semitones);
float KeyToHertz(float key);

/// Evenly spaced values joined by smooth steps, read from 0 (the first) to 1 (the last).
struct Curve {
  std::vector<float> points;

  float At(float progress) const;
};

/// Random numbers that depend only on a name, so a recipe always bakes to the same bytes.
class Dice {
 public:
  explicit Dice(std::string_view name);

  /// Between -1 and 1.
  float Signed();
  /// Between 0 and 1.
  float Unit() { return Signed() * 0.5f + 0.5f; }

 private:
  uint32_t state;
};

/// A two-pole filter that may be retuned while it runs.
class Filter {
 public:
  struct Outputs {
    float low, band, high;
  };

  Filter(float hertz, float sharpness) { Tune(hertz, sharpness); }
  void Tune(float hertz, float sharpness);
  Outputs Step(float input);

 private:
  float slope = 0, damping = 0, first = 0, second = 0;
};

float Peak(const Signal& signal);
void Amplify(Signal& signal, float gain);
/// Adds `source` to `target` from `offset` on, lengthening `target` if need be.
void MixInto(Signal& target, const Signal& source, size_t offset, float gain);
/// Plays the signal `ratio` times as fast, and so as much higher.
Signal Resample(const Signal& signal, float ratio);
/// Adds the echo of a small room, `amount` being 0 to 1. The signal grows by the echo's tail.
void AddRoom(Signal& signal, float amount);

/// Cuts the inaudible end off a one-shot and eases both ends to zero, so that it cannot click.
void TrimAndEase(Signal& signal);
/// Makes a loop of `length` samples: what rings on beyond the end is heard at the beginning.
void WrapAround(Signal& signal, size_t length);
/// Takes out rumble and harsh treble. A loop stays seamless.
void Soften(Signal& signal, bool isLoop);
/// A loop at half the sample rate.
Signal HalveRate(const Signal& loop);

/// Brings the loudest stretch of `windowSeconds` to `decibels`, as the ear weighs it, or as near as the peak allows.
void Level(Channels& channels, float decibels, float windowSeconds);

}  // namespace tt::synth
