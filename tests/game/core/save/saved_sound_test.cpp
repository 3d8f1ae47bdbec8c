/*
 * Spoils recordings on the disk in several ways and reads them back through ReadSavedSound.
 * DataFolder::Write lays down the good sound with its second copy, then a plain write damages the
 * main file alone, so the reader has something to mend from.
 */
#include "game/core/save/saved_sound.h"

#include <fmt/format.h>

#include "engine/audio/wav_file.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace tt {
namespace {

TEST(SavedSound, ASpoiltRecordingIsSetAsideAndItsSecondCopyHeard) {
  DataFolder& folder = DataFolder::Get();
  const std::vector<float> hum{0.5f, -0.5f, 0.25f, 0};
  const std::string good = EncodeWav(hum, 44100, 1);
  const struct {
    std::string_view how;
    std::string bytes;
  } spoilings[] = {{"emptied", ""},
                   {"cut short", good.substr(0, good.size() - 3)},
                   {"cut in its header", good.substr(0, 30)},
                   {"of another kind", "[]"},
                   {"rotted", std::string(good.size(), '\x7f')}};
  for (const auto& spoilt : spoilings) {
    SCOPED_TRACE(spoilt.how);
    const std::string file = fmt::format("sound/{}.wav", spoilt.how);
    ASSERT_TRUE(folder.Write(file, good));
    // Goes round DataFolder on purpose: writing through the folder would replace the second copy
    // as well.
    WriteAndFlush(folder.PathOf(file), spoilt.bytes);
    const AudioClipPtr clip = ReadSavedSound(file);
    ASSERT_TRUE(clip);
    // Samples are scaled by 32767 and cut towards zero: 0.5 gives 16383.5, stored as 16383, and
    // 0.25 gives 8191.75, stored as 8191.
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{16383, -16383, 8191, 0}));
    EXPECT_EQ(clip->path, file) << "it is heard under its own name";
    EXPECT_TRUE(ReadFile(folder.PathOf(file)) == good) << "the file is not written back from its second copy";
    EXPECT_FALSE(folder.List("damaged/sound").empty()) << "the spoilt recording is not kept";
  }
}

TEST(SavedSound, NoneWhenNoCopyIsAWholeSound) {
  DataFolder& folder = DataFolder::Get();
  EXPECT_FALSE(ReadSavedSound("sound/never.wav"));
  // Here the bad bytes go through the folder, so both copies are spoilt and there is no sound to
  // fall back on.
  ASSERT_TRUE(folder.Write("sound/both.wav", "RIFF, but nothing more"));
  EXPECT_FALSE(ReadSavedSound("sound/both.wav"));
  EXPECT_FALSE(folder.Exists("sound/both.wav")) << "a spoilt recording would be read again at every tap";
}

}  // namespace
}  // namespace tt
