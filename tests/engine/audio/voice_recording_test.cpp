#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/microphone.h"
#include "engine/audio/wav_file.h"

namespace tt {
namespace {

uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, 4);
  return value;
}
int16_t Sample(const std::string& bytes, size_t index) {
  int16_t value = 0;
  // Samples are 16-bit and follow a 44-byte header.
  std::memcpy(&value, bytes.data() + 44 + 2 * index, 2);
  return value;
}

TEST(WavFile, ScalesCutsTowardZeroAndHoldsTheEnds) {
  const std::vector<float> samples{0.5f, -1.0f, 0.0f, 1.5f, -0.00001f};
  const std::string wav = EncodeWav(samples, 44100, 1);
  ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read32(wav, 24), 44100u);
  // Bytes a second: 44100 frames of one 2-byte sample.
  EXPECT_EQ(Read32(wav, 28), 88200u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Read32(wav, 40), 2 * samples.size());
  // 0.5 * 32767 = 16383.5 loses its fraction. Below, -1 gives -32767 rather than -32768, 1.5 is
  // held at 32767, and -0.33 becomes 0.
  EXPECT_EQ(Sample(wav, 0), 16383);
  EXPECT_EQ(Sample(wav, 1), -32767);
  EXPECT_EQ(Sample(wav, 2), 0);
  EXPECT_EQ(Sample(wav, 3), 32767);
  EXPECT_EQ(Sample(wav, 4), 0);
}

TEST(Microphone, ARecordingHoldsTheWholeLengthAskedForSilentAfterTheStop) {
  Microphone::UseStandIn(true);
  ASSERT_TRUE(Microphone::Start(30, 44100));
  const std::vector<float> spoken(static_cast<size_t>(4.2 * 44100), 0.5f);
  Microphone::Hear(spoken);
  const std::vector<float> heard = Microphone::End();
  // 30 seconds * 44100, although only 4.2 seconds were heard. As 16-bit samples with the header
  // that is 2 * 1,323,000 + 44 bytes.
  ASSERT_EQ(heard.size(), 1'323'000u);
  EXPECT_EQ(heard[spoken.size() - 1], 0.5f);
  EXPECT_EQ(heard[spoken.size()], 0.0f);
  EXPECT_EQ(EncodeWav(heard, 44100, 1).size(), 2'646'044u);
  EXPECT_FALSE(Microphone::IsRecording());
}

TEST(Microphone, WithoutOneNothingIsRecorded) {
  Microphone::UseStandIn(false);
  EXPECT_FALSE(Microphone::IsPresent());
  EXPECT_FALSE(Microphone::Start(30, 44100));
  // Samples that arrive after a failed start must not be kept.
  Microphone::Hear(std::vector<float>(100, 0.5f));
  EXPECT_TRUE(Microphone::End().empty());
}

}  // namespace
}  // namespace tt
