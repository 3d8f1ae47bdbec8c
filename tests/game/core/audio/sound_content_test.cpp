#include <cmath>

#include "game/core/audio/audio_manager.h"
#include "game/core/enums/sound_type.h"
#include "support/support.h"

namespace tt {
namespace {

/// The level of the loudest fifth of a second, in decibels below full scale.
double Loudness(const AudioClip& clip) {
  const size_t window = clip.sampleRate * clip.channels / 5;
  const auto power = [&](size_t i) { return std::pow(clip.samples[i] / 32768.0, 2); };
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum);
  }
  return 10 * std::log10(loudest / window);
}

/// How sharply the first channel bends at a frame, with the clip's end joined to its start. A click is a sharp bend.
int Bend(const AudioClip& clip, size_t frame) {
  const auto at = [&](size_t index) { return clip.samples[index % clip.FrameCount() * clip.channels]; };
  return std::abs(at(frame + clip.FrameCount() - 1) - 2 * at(frame) + at(frame + 1));
}

TEST(SoundContent, EverySoundTypeHasARecipe) {
  const SoundPathInfo table = SoundPathInfo::Read().value();
  for (const SoundType sound : EnumValues<SoundType>()) {
    EXPECT_EQ(table.soundsPathDic_common.contains(EnumName(sound)), sound != SoundType::none) << EnumName(sound);
  }
}

TEST(SoundContent, EveryClipIsLevelledUnclippedAndJoinsItsOwnStartWithoutAClick) {
  std::set<std::string> paths;
  const SoundPathInfo table = SoundPathInfo::Read().value();
  for (const auto& [name, path] : table.soundsPathDic_common) paths.insert(path);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // All of it in memory, music too.
    const std::optional<std::string> wav = Assets::ReadFile(path);
    ASSERT_TRUE(wav);
    const AudioClipPtr clip = AudioClip::FromWav(*wav);
    const auto [lowest, highest] = std::minmax_element(clip->samples.begin(), clip->samples.end());
    EXPECT_LT(std::max(-*lowest, +*highest), 0.71 * 32768);
    EXPECT_NEAR(Loudness(*clip), -24, 10);

    constexpr size_t kNearby = 500;
    int sharpestNearby = 8;  // Rounding alone can bend it this much.
    for (size_t i = 1; i < kNearby; ++i) {
      sharpestNearby = std::max({sharpestNearby, Bend(*clip, i), Bend(*clip, clip->FrameCount() - 1 - i)});
    }
    EXPECT_LE(Bend(*clip, 0), 2 * sharpestNearby);
  }
}

}  // namespace
}  // namespace tt
