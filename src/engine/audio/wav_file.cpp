/*
 * Builds a whole WAV in memory: a string is sized once for the header and the samples, then each
 * field is written over its zeros at a fixed offset. The helpers only overwrite, so the string
 * must already have its full length.
 */
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tt {
namespace {

constexpr size_t kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;
constexpr float kFullScale = 32767;

// Writes the low byte first whatever the machine's own order, as the format asks: 44100 in four
// bytes becomes 44 AC 00 00.
void Put(std::string& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, size_t at, std::string_view text) { out.replace(at, text.size(), text); }

}  // namespace

std::string EncodeWav(std::span<const float> samples, int sampleRate, int channels) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::string out(kHeaderBytes + dataBytes, '\0');
  PutText(out, 0, "RIFF");
  // This size leaves out the eight bytes of the tag and of the size itself.
  Put(out, 4, static_cast<uint32_t>(out.size() - 8), 4);
  PutText(out, 8, "WAVE");
  PutText(out, 12, "fmt ");
  Put(out, 16, 16, 4);  // the size of the format chunk
  Put(out, 20, 1, 2);   // integer samples
  Put(out, 22, channels, 2);
  Put(out, 24, sampleRate, 4);
  Put(out, 28, sampleRate * channels * kBytesPerSample, 4);
  Put(out, 32, channels * kBytesPerSample, 2);
  Put(out, 34, 8 * kBytesPerSample, 2);
  PutText(out, 36, "data");
  Put(out, 40, dataBytes, 4);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float scaled = std::clamp(samples[i], -1.0f, 1.0f) * kFullScale;
    const auto value = static_cast<int16_t>(std::trunc(scaled));
    // A sample of -1 gives -32767, which is 0x8001 as unsigned bits and is stored as 01 80.
    Put(out, kHeaderBytes + i * kBytesPerSample, static_cast<uint16_t>(value), kBytesPerSample);
  }
  return out;
}

}  // namespace tt
