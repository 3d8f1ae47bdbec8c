/*
 * Plays a component's clip by the engine's clock and passes gains to the mixer when there is one.
 * Play sets the start and end times, and these alone decide IsPlaying; the voice number only links
 * the source to what is heard. LateUpdate then keeps the voice's gain in step with volume and
 * position.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/audio/spectrum.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace tt {

DEFINE_TYPE(AudioListener);
DEFINE_TYPE(AudioSource);

namespace {

Ref<AudioListener> listener;

}  // namespace

void AudioListener::OnEnable() { listener = this; }

void AudioSource::SetClip(AudioClipPtr newClip, std::string name) {
  Stop();
  clip = std::move(newClip);
  if (!clip) {
    clipName.clear();
  } else {
    clipName = name.empty() ? clip->path : std::move(name);
  }
}

void AudioSource::Play() {
  Stop();
  // The old sound has been stopped by now, even if nothing new starts.
  if (!clip || !IsActive()) return;
  startTime = Time::RealNow();
  // A loop has no end of its own, so it counts as playing until Stop sets the end back to 0.
  endTime = loop ? std::numeric_limits<double>::infinity() : startTime + clip->Duration();
  if (Mixer* mixer = AudioOutput::ActiveMixer()) voice = mixer->Start(clip, loop, HeardGain());
  AudioOutput::NotePlayed({clipName, Time::Frame(), volume, loop});
}

void AudioSource::Stop() {
  // The device runs a little behind the clock: a sound that has had its time is left to finish.
  if (Mixer* mixer = AudioOutput::ActiveMixer(); mixer && IsPlaying()) mixer->Stop(voice);
  voice = 0;
  endTime = 0;
}

bool AudioSource::IsPlaying() const { return Time::RealNow() < endTime; }

void AudioSource::GetSpectrumData(std::span<float> bands) const {
  constexpr size_t kMaxChannels = 2;
  constexpr float kFullScale = 32768;
  std::array<int16_t, 2 * Spectrum::kMaxBands * kMaxChannels> frames{};
  std::array<float, 2 * Spectrum::kMaxBands> firstChannel{};
  // Two samples go to each band: 64 bands take 128 frames.
  const size_t count = std::min(2 * bands.size(), firstChannel.size());
  if (clip && IsPlaying() && clip->FrameCount() > 0 && clip->channels <= static_cast<int>(kMaxChannels)) {
    const auto total = static_cast<double>(clip->FrameCount());
    double played = (Time::RealNow() - startTime) * clip->sampleRate;
    if (loop) played = std::fmod(played, total);
    // The run that ends where the voice plays now, as the ear has just heard it.
    const auto first = static_cast<size_t>(std::max(0.0, played - static_cast<double>(count)));
    const auto channels = static_cast<size_t>(clip->channels);
    clip->ReadFrames(first, std::span(frames).first(count * channels));
    for (size_t n = 0; n < count; ++n) firstChannel[n] = frames[n * channels] / kFullScale;
  }
  Spectrum::Of(std::span(firstChannel).first(count), bands);
}

void AudioSource::LateUpdate() {
  Mixer* mixer = AudioOutput::ActiveMixer();
  if (!mixer) return;
  // The speaker opens after the first picture: a loop, such as the music, that began before it joins in then.
  if (voice == 0 && loop && IsPlaying()) voice = mixer->Start(clip, loop, HeardGain());
  if (voice != 0) mixer->SetGain(voice, HeardGain());
}

// With volume 1, the default distances and spread, and a source 15 away of which 5 is to the
// right, `heard` is 0.5 and `side` is 0.5 * 0.5 = 0.25. The left ear gets 0.5 * 0.75 = 0.375 and
// the right 0.5, as neither ear goes above `heard`.
StereoGain AudioSource::HeardGain() const {
  const float gain = std::clamp(volume, 0.f, 1.f);
  if (!positional || !listener) return {gain, gain};
  const Vec3 offset = node().Position() - listener->node().Position();
  const float distance = glm::length(offset);
  // Written as a negation so that a distance that is not a number is silent too. Past this line, a
  // distance above minDistance means maxDistance is greater than minDistance, so the fade does not
  // divide by zero.
  if (!(distance < maxDistance)) return {0, 0};
  const float heard = distance <= minDistance ? gain : gain * (maxDistance - distance) / (maxDistance - minDistance);
  const float side = std::clamp(offset.x / std::max(minDistance, 1.f), -1.f, 1.f) * (1 - spread);
  return {heard * std::min(1 - side, 1.f), heard * std::min(1 + side, 1.f)};
}

}  // namespace tt
