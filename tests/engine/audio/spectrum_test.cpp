#include "engine/audio/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr size_t kBands = 64;

/// A sine that falls on the middle of `band`, at `amplitude` of full scale.
std::vector<float> Sine(size_t band, float amplitude, size_t count = 2 * kBands) {
  std::vector<float> samples(count);
  for (size_t n = 0; n < count; ++n) {
    samples[n] = amplitude * std::sin(kTurn * static_cast<float>(band * n) / static_cast<float>(2 * kBands));
  }
  return samples;
}

size_t Loudest(const std::vector<float>& bands) {
  return static_cast<size_t>(std::max_element(bands.begin(), bands.end()) - bands.begin());
}

// A pure tone shows in its own band at half its amplitude, the window keeps it from bands five off, and
// silence shows nothing.
TEST(Spectrum, APureToneShowsInItsOwnBandAtHalfItsAmplitude) {
  for (const size_t band : {3, 10, 40}) {
    std::vector<float> bands(kBands);
    Spectrum::Of(Sine(band, 0.8f), bands);
    EXPECT_EQ(Loudest(bands), band);
    EXPECT_NEAR(bands[band], 0.4f, 0.02f) << band;
    EXPECT_LT(bands[band + 5], 0.001f * bands[band]) << band;
  }
  std::vector<float> bands(kBands, 1);
  Spectrum::Of(std::vector<float>(2 * kBands), bands);
  EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0);
}

// Too few samples are taken as silence after them, and more bands than it can give leave them all at 0, rather
// than reading past the end.
TEST(Spectrum, ShortInputAndTooManyBandsAreSafe) {
  std::vector<float> bands(kBands);
  Spectrum::Of(Sine(10, 0.8f, kBands), bands);
  EXPECT_EQ(Loudest(bands), 10u);
  std::vector<float> tooMany(Spectrum::kMaxBands + 1, 1);
  Spectrum::Of(Sine(10, 0.8f, 2 * tooMany.size()), tooMany);
  EXPECT_EQ(*std::max_element(tooMany.begin(), tooMany.end()), 0);
}

// A source gives the spectrum of its clip where it plays by the game's clock, with no sound device, and nothing
// once it is stopped.
TEST(Spectrum, ASourceGivesTheSpectrumOfWhatItPlays) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = 44100;
  for (const float sample : Sine(12, 0.5f, 44100)) clip->samples.push_back(static_cast<int16_t>(sample * 32767));
  AudioSource& source = Node::Create("music").Add<AudioSource>();
  source.loop = true;
  source.SetClip(clip);
  source.Play();
  StepFrames(10);
  std::vector<float> bands(kBands);
  source.GetSpectrumData(bands);
  EXPECT_EQ(Loudest(bands), 12u);
  EXPECT_NEAR(bands[12], 0.25f, 0.02f);
  source.Stop();
  source.GetSpectrumData(bands);
  EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0);
}

}  // namespace
}  // namespace tt
