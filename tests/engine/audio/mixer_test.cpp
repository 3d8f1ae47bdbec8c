/*
 * Checks the mixer by drawing samples from it directly and comparing them with values worked out
 * from the clip's own wave. The same short whistle serves most tests, since its level at a given
 * frame is known. Later tests go up a layer, through sources on nodes and an output opened on
 * SDL's dummy driver, which is paused so that the tests alone draw from its mixer. Node changes
 * there need a stepped frame before the next mix.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "support/support.h"

namespace tt {
namespace {

constexpr float kTurn = 6.2831853f;

/// A hundredth of a second of 500 Hz at half of full scale: five whole waves, so it loops.
AudioClipPtr Whistle(int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = sampleRate;
  // The peak of 16384 is half of the 32768 that stands for full scale. At 44100 Hz this makes 441
  // samples, and 500 * 441 / 44100 = 5 waves, so the end meets the start.
  for (int i = 0; i < sampleRate / 100; ++i) clip->samples.push_back(16384 * std::sin(kTurn * 500 * i / sampleRate));
  return clip;
}

std::vector<float> Mixed(Mixer& mixer, size_t frames) {
  // Two floats a frame, left and right by turns: frame i is at 2 * i and 2 * i + 1.
  std::vector<float> output(2 * frames);
  mixer.Mix(output);
  return output;
}

TEST(Mixer, PlaysAnyRateAtItsPitchAndLoopsWithoutASeam) {
  for (const int rate : {16000, 44100, 48000}) {
    Mixer mixer;
    mixer.Start(AudioClip::FromWav(Whistle(rate)->ToWav()), true, {1, 0.5f});
    const std::vector<float> output = Mixed(mixer, 2000);
    for (size_t i = 0; i < 2000; ++i) {
      // The sine runs on with the output frame and is not wrapped at the clip's length, so a gap
      // or jump at the seam would show as a mismatch.
      const float expected = 0.5f * std::sin(kTurn * 500 * i / Mixer::kSampleRate);
      ASSERT_NEAR(output[2 * i], expected, 0.002f) << rate << " Hz, frame " << i;
      ASSERT_NEAR(output[2 * i + 1], expected / 2, 0.002f);
    }
  }
}

TEST(Mixer, StopsWithoutAClickAndLetsGoOfTheClipOnlyOnTheMainThread) {
  Mixer mixer;
  const AudioClipPtr clip = Whistle(44100);
  const Mixer::VoiceId voice = mixer.Start(clip, true, {});
  Mixed(mixer, 22);  // To the crest of a wave.
  mixer.Stop(voice);
  const std::vector<float> output = Mixed(mixer, 1000);
  // The first sample after the stop is still near the crest's 0.5, so the voice fades out from
  // where it was instead of being cut to 0.
  EXPECT_NEAR(output.front(), 0.5f, 0.01f);
  EXPECT_EQ(output.back(), 0);
  // One reference is the test's own, the other the mixer's: mixing to the end of the fade does not
  // drop the clip, ReleaseEnded does.
  EXPECT_EQ(clip.use_count(), 2);
  mixer.ReleaseEnded();
  EXPECT_EQ(clip.use_count(), 1);
}

TEST(Mixer, NeverClipsHoweverMuchPlays) {
  Mixer mixer;
  // All start in step, so unlimited they would peak at 100 * 0.5 = 50 times full scale. The last
  // check sees that the limiter does not simply turn everything down.
  for (int i = 0; i < 100; ++i) mixer.Start(Whistle(44100), true, {});
  const std::vector<float> output = Mixed(mixer, 5000);
  const auto [lowest, highest] = std::minmax_element(output.begin(), output.end());
  EXPECT_GT(*lowest, -1);
  EXPECT_LT(*highest, 1);
  EXPECT_GT(*highest, 0.9f);
}

TEST(AudioClip, RefusesEveryCutShortWav) {
  const std::string wav = Whistle(8000)->ToWav();
  // Each length from 0 to one byte short of the whole file must throw.
  for (size_t size = 0; size < wav.size(); ++size) EXPECT_ANY_THROW(AudioClip::FromWav(wav.substr(0, size))) << size;
}

TEST(AudioClip, ALongClipIsReadFromItsFileAsItPlays) {
  constexpr int kSeconds = 8;
  auto made = std::make_shared<AudioClip>();
  made->channels = 2;
  // Quiet enough that the limiter leaves it as it is.
  for (int64_t i = 0; i < 2 * kSeconds * made->sampleRate; ++i) {
    // Values run from -14500 to 14499, at most 0.45 of full scale. Neighbours lie far apart
    // (-14500, -6581, 1338), so a sample lost or repeated where two reads meet would show.
    made->samples.push_back(static_cast<int16_t>(i * 7919 % 29000 - 14500));
  }
  const TempFolder content;
  WriteFileAtomically(content.Path() / "long.wav", made->ToWav());
  const std::string usualRoot = Assets::Root();
  Assets::SetRoot(content.Path().string());
  const AudioClipPtr clip = Assets::Load<AudioClip>("long.wav");
  // Put back ahead of the assertion, which leaves the test when it fails and would leave later
  // tests with the temporary folder as their root.
  Assets::SetRoot(usualRoot);
  ASSERT_TRUE(clip && clip->IsReadAsPlayed());
  EXPECT_TRUE(clip->samples.empty());
  EXPECT_EQ(clip->FrameCount(), made->FrameCount());

  // Twice round the loop, a frame of the game at a time.
  Mixer mixer;
  mixer.Start(clip, true, {1, 1});
  const size_t frameOfGame = Mixer::kSampleRate / 60;
  const auto expected = [&](size_t frame, int channel) {
    // Wraps to the clip's start on the second round: 3 frames past the end, channel 1 is sample 3
    // * 2 + 1 = 7.
    return made->samples[frame % made->FrameCount() * 2 + channel] / 32768.f;
  };
  for (size_t frame = 0; frame < 2 * kSeconds * 60; ++frame) {
    const std::vector<float> output = Mixed(mixer, frameOfGame);
    for (size_t i = 0; i < frameOfGame; ++i) {
      ASSERT_FLOAT_EQ(output[2 * i], expected(frame * frameOfGame + i, 0)) << frame;
      ASSERT_FLOAT_EQ(output[2 * i + 1], expected(frame * frameOfGame + i, 1)) << frame;
    }
    // Called after each mix, as a running game would. The single long mix below goes without it
    // and so runs out of samples.
    mixer.ReleaseEnded();
  }

  // A game held up for longer than what is read ahead is not heard to stutter: what it lacks is silent.
  const std::vector<float> held = Mixed(mixer, 4 * Mixer::kSampleRate);
  // There is still sound one second in and none at the end of the fourth, so what is read ahead
  // ends somewhere between.
  EXPECT_NE(held[2 * Mixer::kSampleRate], 0);
  EXPECT_EQ(held[2 * (4 * Mixer::kSampleRate - 1)], 0);
}

TEST(AudioOutput, ASourceReachesTheDeviceAndNoDeviceMeansSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(AudioOutput::Open());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioOutput::Open());
  AudioOutput::SetPaused(true);  // The test draws the samples itself.
  AudioSource& source = Node::Create("speaker").Add<AudioSource>();
  source.SetClip(Whistle(44100));
  source.loop = true;
  source.Play();
  // A quarter of a 500 Hz wave is half a millisecond, so the last of these 23 frames lies near the
  // first crest, at 0.5.
  EXPECT_NEAR(Mixed(*AudioOutput::ActiveMixer(), 23).back(), 0.5f, 0.01f);
  source.node().Destroy();
  StepFrames(1);
  EXPECT_EQ(Mixed(*AudioOutput::ActiveMixer(), 1000).back(), 0);
  AudioOutput::Close();
}

TEST(AudioOutput, ALoopBegunBeforeTheDeviceOpensIsHeardOnceItDoes) {
  AudioSource& music = Node::Create("music").Add<AudioSource>();
  music.SetClip(Whistle(44100));
  music.loop = true;
  music.Play();
  AudioSource& tap = Node::Create("tap").Add<AudioSource>();
  tap.SetClip(Whistle(44100));
  tap.Play();

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(AudioOutput::Open());
  AudioOutput::SetPaused(true);
  // The loop is picked up in a frame after the device opens. Had the tap started as well, the two
  // would add up to well over the 0.5 expected below.
  StepFrames(1);
  // The loop alone: a sound that was over at once is not started late.
  EXPECT_NEAR(Mixed(*AudioOutput::ActiveMixer(), 23).back(), 0.5f, 0.01f);
  music.node().Destroy();
  tap.node().Destroy();
  StepFrames(1);
  AudioOutput::Close();
}

}  // namespace
}  // namespace tt
