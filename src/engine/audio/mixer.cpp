#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tt {
namespace {

constexpr float kGainStep = 1.0f / (0.008f * Mixer::kSampleRate);
constexpr float kLimiterCeiling = 0.95f;
constexpr float kLimiterRecovery = 1.0f / (0.25f * Mixer::kSampleRate);
constexpr float kFullScale = 32768;
constexpr StereoGain kSilent{0, 0};
/// A clip that is read as it plays is held from a little before where it plays to well after: the game reads on in it
/// between its frames, and a frame that takes longer than what is held ahead leaves a gap of silence.
constexpr double kHeldBehindSeconds = 0.25;
constexpr double kHeldAheadSeconds = 3;
/// How far a voice plays on before what it holds is moved along.
constexpr double kWindowStepSeconds = 0.5;

float Glide(float gain, float target) { return std::clamp(target, gain - kGainStep, gain + kGainStep); }

}  // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<const AudioClip> clip, bool loop, StereoGain gain) {
  if (!clip || clip->FrameCount() == 0) return 0;
  std::unique_ptr<AudioWindow> window;
  if (clip->IsReadAsPlayed()) {
    const auto held = static_cast<size_t>((kHeldBehindSeconds + kHeldAheadSeconds) * clip->sampleRate);
    window = std::make_unique<AudioWindow>(held, clip->channels);
    window->Hold(*clip, 0, held, loop);
  }
  const std::lock_guard lock(mutex);
  Voice* voice = Find(0);
  if (!voice) return 0;
  *voice = {.id = ++lastId,
            .clip = std::move(clip),
            .gain = gain,
            .targetGain = gain,
            .loop = loop,
            .window = std::move(window)};
  return voice->id;
}

void Mixer::SetGain(VoiceId id, StereoGain gain) {
  const std::lock_guard lock(mutex);
  if (Voice* voice = Find(id); voice && !voice->isStopping) voice->targetGain = gain;
}

void Mixer::Stop(VoiceId id) {
  const std::lock_guard lock(mutex);
  Voice* voice = Find(id);
  if (!voice) return;
  voice->isStopping = true;
  voice->targetGain = kSilent;
  if (voice->position == 0) voice->id = 0;  // Not heard yet, so there is nothing to fade.
}

void Mixer::ReleaseEnded() {
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) {
    if (voice.id == 0) {
      voice.clip.reset();
      voice.window.reset();
    }
    if (voice.window) voice.MoveWindow();
  }
}

void Mixer::Mix(std::span<float> output) {
  std::fill(output.begin(), output.end(), 0.0f);
  const std::lock_guard lock(mutex);
  for (Voice& voice : voices) voice.AddTo(output);
  Limit(output);
}

Mixer::Voice* Mixer::Find(VoiceId id) {
  const auto voice = std::find_if(voices.begin(), voices.end(), [&](const Voice& each) { return each.id == id; });
  return voice == voices.end() ? nullptr : &*voice;
}

/// Turns everything down at once when the sum gets too loud, and lets it come back slowly.
void Mixer::Limit(std::span<float> output) {
  for (size_t i = 0; i + 1 < output.size(); i += 2) {
    const float peak = std::max(std::abs(output[i]), std::abs(output[i + 1]));
    limiterGain = std::min(limiterGain + kLimiterRecovery, kLimiterCeiling / std::max(peak, kLimiterCeiling));
    output[i] *= limiterGain;
    output[i + 1] *= limiterGain;
  }
}

/// The clip between its samples, on a cubic through the four nearest.
float Mixer::Voice::Sample(int channel) const {
  const auto frames = static_cast<int64_t>(clip->FrameCount());
  const auto whole = static_cast<int64_t>(position);
  const auto at = [&](int64_t frame) -> float {
    if (frame < 0 || frame >= frames)
      frame = loop ? (frame + frames) % frames : std::clamp<int64_t>(frame, 0, frames - 1);
    return window ? window->At(frame, channel, frames) : clip->samples[frame * clip->channels + channel];
  };
  const auto t = static_cast<float>(position - static_cast<double>(whole));
  if (t == 0) return at(whole) / kFullScale;
  const float a = at(whole - 1), b = at(whole), c = at(whole + 1), d = at(whole + 2);
  return (b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / kFullScale;
}

void Mixer::Voice::AddTo(std::span<float> output) {
  if (id == 0) return;
  const auto frames = static_cast<double>(clip->FrameCount());
  const double step = static_cast<double>(clip->sampleRate) / kSampleRate;
  for (size_t i = 0; i + 1 < output.size() && id != 0; i += 2) {
    gain = {Glide(gain.left, targetGain.left), Glide(gain.right, targetGain.right)};
    const float left = Sample(0);
    output[i] += gain.left * left;
    output[i + 1] += gain.right * (clip->channels == 1 ? left : Sample(1));
    position += step;
    if (loop && position >= frames) position = std::fmod(position, frames);
    if (position >= frames || (isStopping && gain == kSilent)) id = 0;
  }
}

/// Reading the file happens under the mixer's lock, but it is a short read of what the system has mostly read ahead
/// already, well within what the sound device holds.
void Mixer::Voice::MoveWindow() {
  const double rate = clip->sampleRate;
  if (std::abs(position - windowMovedAt) < kWindowStepSeconds * rate) return;
  windowMovedAt = position;
  const auto frames = static_cast<double>(clip->FrameCount());
  double from = position - kHeldBehindSeconds * rate;
  if (from < 0) from = loop ? from + frames : 0;
  window->Hold(*clip, static_cast<size_t>(from), static_cast<size_t>((kHeldBehindSeconds + kHeldAheadSeconds) * rate),
               loop);
}

}  // namespace tt
