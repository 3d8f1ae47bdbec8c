/*
 * Bakes small sound recipes with the real tool and checks both outcomes: a good one yields a clip
 * of the expected pitch, a bad one is refused with its file and line.
 */
#include <gmock/gmock.h>

#include "game/core/audio/audio_manager.h"
#include "tools/workshop.h"

namespace tt {
namespace {

TEST(SoundBake, OneRecipeBesideAPropIsAllThatANewSoundTakes) {
  const BakedContent content(std::map<std::string, std::string>{
      {"chest.sounds.yaml", "lid: {tone: A4, loop: 1}\nhighLid: {sound: lid, pitch: 12}\nflap: highLid"}});
  ASSERT_EQ(content.Mistakes(), "");
  const AudioClipPtr clip = AudioManager::Instance().GetAudioClip(FromValue<SoundType>("flap"));
  ASSERT_TRUE(clip);
  int waves = 0;
  // Each upward crossing of zero is one cycle, so cycles over seconds give the frequency: A4 is
  // 440 Hz, and 12 semitones up double it to 880.
  for (size_t i = 1; i < clip->samples.size(); ++i) waves += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
  EXPECT_NEAR(waves / clip->Duration(), 880, 3);
}

TEST(SoundBake, RefusesMistakesWithTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"a: {tone: 500, colour: 1}", "colour"},
      {"a: {sound: b}", "no sound \"b\""},
      {"a: [{sound: a}]", "made of itself"},
      {"a: {notes: H4, on: harp}", "\"H4\" is no note"},
      {"a: {chords: C | F, parts: [{on: harp, notes: C4 | D4 | E4}]}", "3 bars do not fit 2"},
  };
  for (const auto& [recipe, reason] : cases) {
    const BakedContent content(std::map<std::string, std::string>{{"x.sounds.yaml", "fine: {tone: 440}\n" + recipe}});
    EXPECT_THAT(content.Mistakes(), testing::AllOf(testing::HasSubstr("x.sounds.yaml:2:"), testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace tt
