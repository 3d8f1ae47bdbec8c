/*
 * Turns raw samples into finished sound with small functions over plain vectors of floats, nearly
 * all of them working in place. State that lasts from sample to sample lives in Filter and Dice,
 * so the order of calls to them is part of the result. Several steps lean on each other: AddRoom
 * lengthens a signal, WrapAround folds that extra length back into a loop, Soften filters the
 * folded result, and Level measures what is left. Filter also serves HeardPower, which gives Level
 * its idea of loudness.
 */
#include "bake/sound/dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tt::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFlat = std::numbers::sqrt2_v<float> / 2;  // The sharpness at which a filter has no bump.
constexpr float kPeakCeiling = 0.7f;                       // 3 dB of room for sounds that overlap.

/// Feeds a signal back into itself after a delay, a little duller each time round.
Signal Echoes(const Signal& dry, size_t delay, float feedback) {
  constexpr float kBrightness = 0.45f;
  Signal wet(dry.size());
  float dulled = 0;
  // The first `delay` samples stay silent, and each later one reads a part of `wet` that is
  // already written. `feedback` must stay below 1 or the echoes never die; AddRoom passes 0.55 to
  // 0.8.
  for (size_t i = delay; i < wet.size(); ++i) {
    dulled += kBrightness * (wet[i - delay] - dulled);
    wet[i] = dry[i - delay] + feedback * dulled;
  }
  return wet;
}

/// Smears single echoes into a wash without colouring them.
void Diffuse(Signal& signal, size_t delay) {
  constexpr float kSmear = 0.6f;
  Signal line(delay);
  for (size_t i = 0; i < signal.size(); ++i) {
    float& held = line[i % delay];
    // An all-pass filter: a single 1 comes out as -0.6, then 0.64, 0.384 and so on, `delay`
    // samples apart, with the same total energy. That holds only while both uses of `kSmear` are
    // equal.
    const float fed = signal[i] + kSmear * held;
    signal[i] = held - kSmear * fed;
    held = fed;
  }
}

/// The power of each sample as the ear weighs it: bass counts for less, the range of speech for more.
std::vector<double> HeardPower(const Channels& channels) {
  // There must be at least one channel, and none may be longer than the first, which sets the
  // length.
  std::vector<double> power(channels.front().size());
  for (const Signal& channel : channels) {
    Filter bass(140, kFlat), presence(1800, kFlat);
    for (size_t i = 0; i < channel.size(); ++i) {
      const float body = bass.Step(channel[i]).high;
      const Filter::Outputs split = presence.Step(body);
      const float heard = body + 0.3f * split.band + 0.6f * split.high;
      // Averages over the channels, so the same signal on two channels weighs as much as on one.
      power[i] += heard * heard / static_cast<double>(channels.size());
    }
  }
  return power;
}

}  // namespace

size_t SampleCount(double seconds) { return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kSampleRate)); }
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }
float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }
float KeyToHertz(float key) { return 440 * SemitonesToRatio(key - 69); }

// Needs at least one point. With points 0, 1, 0.75, 0 and a progress of 0.5, the position is 1.5,
// halfway from the second point to the third, which gives 0.875.
float Curve::At(float progress) const {
  if (points.size() == 1) return points.front();
  const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  // The cap at the last segment lets a progress of 1 end exactly on the last point instead of
  // reading past it.
  const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
  const float t = position - static_cast<float>(index);
  return std::lerp(points[index], points[index + 1], t * t * (3 - 2 * t));
}

Dice::Dice(std::string_view name) : state(2166136261u) {
  for (const char letter : name) state = (state ^ static_cast<uint8_t>(letter)) * 16777619u;
  // The shifts in Signed() would turn a state of 0 into 0 for good, so one bit is forced on.
  state |= 1;
}

// Every call moves the state on, so one draw more or less changes all draws after it.
float Dice::Signed() {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state / 2147483648.0 - 1);
}

void Filter::Tune(float hertz, float sharpness) {
  // The tangent runs off to infinity at half the sample rate, so the pitch is held to 0.45 of it,
  // 19845 hertz. `first` and `second` are left alone, so retuning does not restart the filter.
  slope = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
  damping = 1 / sharpness;
}

Filter::Outputs Filter::Step(float input) {
  // Solves for the high part directly from the input and the two stored values, which then move on
  // by one sample. Call it exactly once for each sample, in order. The three outputs always add up
  // to the input, so callers can reweigh the parts by adding shares of them.
  const float high = (input - (damping + slope) * first - second) / (1 + slope * (damping + slope));
  const float band = slope * high + first;
  const float low = slope * band + second;
  first = band + slope * high;
  second = low + slope * band;
  return {low, band * damping, high};
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Amplify(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& target, const Signal& source, size_t offset, float gain) {
  // The gap between the old end and `offset` is filled with silence.
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

Signal Resample(const Signal& signal, float ratio) {
  if (ratio == 1 || signal.empty()) return signal;
  Signal result(static_cast<size_t>(static_cast<double>(signal.size()) / ratio));
  for (size_t i = 0; i < result.size(); ++i) {
    const double position = static_cast<double>(i) * ratio;
    const auto index = static_cast<size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    // The last sample is blended with the first, so a loop stays joined when its speed changes. At
    // a ratio of 2, 1000 samples become 500.
    result[i] = std::lerp(signal[index % signal.size()], signal[(index + 1) % signal.size()], fraction);
  }
  return result;
}

void AddRoom(Signal& signal, float amount) {
  if (amount <= 0) return;
  constexpr std::array<size_t, 6> kEchoDelays{1031, 1213, 1399, 1583, 1777, 1949};  // Primes, so no pitch rings.
  constexpr std::array<size_t, 3> kDiffuserDelays{149, 347, 563};
  constexpr float kTailSeconds = 1.2f;
  // The room for the tail must exist before the echoes are made, since Echoes returns no more
  // samples than it is given. In 1.2 seconds the slowest echo comes round 27 times and, even at an
  // `amount` of 1, ends about 50 dB down.
  signal.resize(signal.size() + SampleCount(kTailSeconds));
  Signal wet;
  for (const size_t delay : kEchoDelays) MixInto(wet, Echoes(signal, delay, 0.55f + 0.25f * amount), 0, 1);
  for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay);
  MixInto(signal, wet, 0, amount / kEchoDelays.size());
}

void TrimAndEase(Signal& signal) {
  // The limit is relative to the signal's own peak. In pure silence it is 0, nothing lies below
  // it, and the length stays as it is.
  const float inaudible = Peak(signal) * DecibelsToGain(-48);
  while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();
  const size_t rise = std::min(SampleCount(0.001), signal.size());
  // At most a quarter of the signal fades out, so a very short sound keeps its body.
  const size_t fall = std::min(SampleCount(0.03), signal.size() / 4);
  for (size_t i = 0; i < rise; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(rise);
  for (size_t i = 0; i < fall; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fall);
}

void WrapAround(Signal& signal, size_t length) {
  // A long tail may go round several times: with a length of 100, sample 250 is added to sample
  // 50. A signal shorter than `length` is filled up with silence.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void Soften(Signal& signal, bool isLoop) {
  Filter rumble(55, kFlat), treble(7500, kFlat);
  const auto step = [&](float sample) { return treble.Step(rumble.Step(sample).high).low; };
  // The filters meet the start of a loop as they will when it comes round: fresh from its end.
  const size_t runUp = isLoop ? std::min(signal.size(), SampleCount(0.5)) : 0;
  // Only the filters' memory matters here; the output is dropped. A one-shot has no run-up and
  // starts from silent filters.
  for (size_t i = signal.size() - runUp; i < signal.size(); ++i) step(signal[i]);
  for (float& sample : signal) sample = step(sample);
}

Signal HalveRate(const Signal& loop) {
  constexpr int kReach = 15;
  std::array<float, 2 * kReach + 1> taps{};
  for (int i = -kReach; i <= kReach; ++i) {
    const float angle = kPi * static_cast<float>(i);
    // The window would reach zero one step beyond the outermost taps, so none of them is wasted.
    const float window = 0.5f + 0.5f * std::cos(angle / (kReach + 1));
    // A low-pass at 0.225 of the old rate, just under the 0.25 that half the rate can hold; what
    // lies above would fold back as false tones. The middle tap is the limit of the formula, which
    // would divide by zero there.
    taps[i + kReach] = window * (i == 0 ? 0.45f : std::sin(0.45f * angle) / angle);
  }
  Signal halved(loop.size() / 2);
  for (size_t i = 0; i < halved.size(); ++i) {
    // Adding the length first keeps the unsigned index from going below zero, given a loop of at
    // least 15 samples. With 1000 samples, the first output reads 985 to 999 and then 0 to 15.
    size_t index = (2 * i + loop.size() - kReach) % loop.size();
    for (const float tap : taps) {
      halved[i] += tap * loop[index];
      if (++index == loop.size()) index = 0;
    }
  }
  return halved;
}

void Level(Channels& channels, float decibels, float windowSeconds) {
  const std::vector<double> power = HeardPower(channels);
  const size_t window = SampleCount(windowSeconds);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < power.size(); ++i) {
    // A running sum over the window: the newest sample enters and the one that falls out is taken
    // off.
    sum += power[i] - (i >= window ? power[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  if (loudest <= 0) return;
  // Divides by the full window even for a shorter sound, so a brief click counts as quieter than a
  // long tone of equal strength.
  float gain = DecibelsToGain(decibels) / static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
  // One gain serves all channels, which keeps their balance. A silent channel gives infinity here
  // and so sets no limit.
  for (const Signal& channel : channels) gain = std::min(gain, kPeakCeiling / Peak(channel));
  for (Signal& channel : channels) Amplify(channel, gain);
}

}  // namespace tt::synth
