#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/storage/little_endian.h"

namespace tt {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in the file");

constexpr size_t kFileHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFormatSize = 16;
constexpr uint16_t kPlainSamples = 1;
constexpr uint16_t kSampleBits = 16;
constexpr uint32_t kHighestRate = 192000;

std::string_view FindChunk(std::string_view wav, std::string_view id) {
  for (size_t at = kFileHeaderSize; at + kChunkHeaderSize <= wav.size();) {
    const size_t size = ReadLe32(wav, at + id.size());
    if (size > wav.size() - at - kChunkHeaderSize) break;
    if (wav.substr(at).starts_with(id)) return wav.substr(at + kChunkHeaderSize, size);
    at += kChunkHeaderSize + size + size % 2;
  }
  throw Error("the WAV file has no whole \"{}\" chunk", id);
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  const std::optional<std::string> bytes = Assets::ReadFile(path);
  return bytes ? FromWav(*bytes) : nullptr;
}

AudioClipPtr AudioClip::FromWav(std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw Error("not a WAV file");
  }
  const std::string_view format = FindChunk(bytes, "fmt ");
  const uint16_t channels = ReadLe16(format, 2);
  const uint32_t rate = ReadLe32(format, 4);
  if (ReadLe16(format, 0) != kPlainSamples || ReadLe16(format, 14) != kSampleBits || channels < 1 || channels > 2 ||
      rate == 0 || rate > kHighestRate) {
    throw Error("only 16-bit mono and stereo WAV files can be played");
  }
  const std::string_view data = FindChunk(bytes, "data");
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = static_cast<int>(rate);
  clip->channels = channels;
  clip->samples.resize(data.size() / sizeof(int16_t));
  std::copy_n(data.data(), clip->samples.size() * sizeof(int16_t), reinterpret_cast<char*>(clip->samples.data()));
  return clip;
}

std::string AudioClip::ToWav() const {
  const size_t frameSize = channels * sizeof(int16_t);
  const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
  const std::string header = "WAVEfmt " + Le32(kFormatSize) + Le16(kPlainSamples) + Le16(channels) + Le32(sampleRate) +
                             Le32(sampleRate * frameSize) + Le16(frameSize) + Le16(kSampleBits) + "data" +
                             Le32(data.size());
  return ("RIFF" + Le32(header.size() + data.size()) + header).append(data);
}

}  // namespace tt
