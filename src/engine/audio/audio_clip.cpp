/*
 * Reads and writes 16-bit WAV data and hands out a clip's frames. Load and FromWav share one
 * parser, which reaches the bytes through a callable, so a long file is never read whole just to
 * find its chunks. A short clip ends up in memory, while a long one keeps its open file and the
 * place where its samples start. ReadFrames hides that difference from its callers, among them
 * ToWav.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <utility>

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

/// Where a chunk's bytes lie in a WAV file: only the headers are read, through `read(offset, count)`.
struct Chunk {
  uint64_t offset = 0;
  uint64_t size = 0;
};

// Steps from header to header, starting after the 12 bytes at the file's start. Chunks are padded
// to an even length: one at 12 with 17 bytes of data is followed by the next at 12 + 8 + 17 + 1 =
// 38.
template <class Read>
Chunk FindChunk(uint64_t fileSize, std::string_view id, const Read& read) {
  for (uint64_t at = kFileHeaderSize; at + kChunkHeaderSize <= fileSize;) {
    const std::string header = read(at, kChunkHeaderSize);
    const uint64_t size = ReadLe32(header, id.size());
    // The loop's condition keeps this subtraction from going below zero. A chunk that claims more
    // than the file holds ends the search, even if it is the one wanted.
    if (size > fileSize - at - kChunkHeaderSize) break;
    if (header.starts_with(id)) return {at + kChunkHeaderSize, size};
    at += kChunkHeaderSize + size + size % 2;
  }
  throw Error("the WAV file has no whole \"{}\" chunk", id);
}

/// A clip with the file's format and no samples yet, and where its samples lie.
template <class Read>
std::pair<AudioClipPtr, Chunk> ReadWav(uint64_t fileSize, const Read& read) {
  if (fileSize < kFileHeaderSize) throw Error("not a WAV file");
  const std::string start = read(0, kFileHeaderSize);
  if (!start.starts_with("RIFF") || start.substr(8, 4) != "WAVE") throw Error("not a WAV file");
  const Chunk formatChunk = FindChunk(fileSize, "fmt ", read);
  if (formatChunk.size < kFormatSize) throw Error("the WAV file's format is cut short");
  const std::string format = read(formatChunk.offset, kFormatSize);
  const uint16_t channels = ReadLe16(format, 2);
  const uint32_t rate = ReadLe32(format, 4);
  if (ReadLe16(format, 0) != kPlainSamples || ReadLe16(format, 14) != kSampleBits || channels < 1 || channels > 2 ||
      rate == 0 || rate > kHighestRate) {
    throw Error("only 16-bit mono and stereo WAV files can be played");
  }
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = static_cast<int>(rate);
  clip->channels = channels;
  // The search starts over from the first chunk, so the order of format and data in the file does
  // not matter.
  return {std::move(clip), FindChunk(fileSize, "data", read)};
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  const std::string name = Assets::FileOf(path);
  std::error_code error;
  const uintmax_t fileSize = std::filesystem::file_size(name, error);
  if (error) return nullptr;
  auto file = std::make_unique<const File>(name, File::Mode::Read);
  const auto read = [&](uint64_t offset, size_t count) {
    std::string bytes(count, '\0');
    // Shortened to what was really read, so a caller can get fewer bytes than it asked for.
    bytes.resize(file->ReadAt(offset, bytes).size());
    return bytes;
  };
  auto [clip, data] = ReadWav(fileSize, read);
  // Rounds down to whole frames: 10 bytes of stereo are 2 frames, and the last 2 bytes are left
  // out.
  const size_t frames = data.size / (clip->channels * sizeof(int16_t));
  // At 44100 Hz the limit is 220500 frames: a clip of just that length is still held in memory,
  // one frame more stays in the file.
  if (static_cast<double>(frames) <= kReadAsPlayedAboveSeconds * clip->sampleRate) {
    clip->samples.resize(frames * clip->channels);
    // What the file lacks stays silent.
    file->ReadAt(data.offset,
                 std::span(reinterpret_cast<char*>(clip->samples.data()), frames * clip->channels * sizeof(int16_t)));
    return clip;
  }
  // Holding the file is what makes IsReadAsPlayed true, so from here FrameCount relies on
  // framesInFile and `samples` stays empty.
  clip->file = std::move(file);
  clip->samplesOffset = data.offset;
  clip->framesInFile = frames;
  return clip;
}

AudioClipPtr AudioClip::FromWav(std::string_view bytes) {
  const auto read = [&](uint64_t offset, size_t count) { return std::string(bytes.substr(offset, count)); };
  auto [clip, data] = ReadWav(bytes.size(), read);
  clip->samples.resize(data.size / sizeof(int16_t));
  // Copied as bytes, since the data may start at an address that is not aligned for int16_t.
  std::copy_n(bytes.data() + data.offset, clip->samples.size() * sizeof(int16_t),
              reinterpret_cast<char*>(clip->samples.data()));
  return clip;
}

void AudioClip::ReadFrames(size_t first, std::span<int16_t> into) const {
  // Both numbers count samples, not frames, and are cut at the clip's end. For a stereo clip of
  // 100 frames, first = 90 and room for 40 samples give start 180 and count 20; the other 20
  // become silence below.
  const size_t start = std::min(first * channels, FrameCount() * channels);
  const size_t count = std::min(into.size(), FrameCount() * channels - start);
  size_t filled = count;
  if (!IsReadAsPlayed()) {
    std::copy_n(samples.begin() + static_cast<ptrdiff_t>(start), count, into.begin());
  } else {
    try {
      const std::span<char> bytes(reinterpret_cast<char*>(into.data()), count * sizeof(int16_t));
      filled = file->ReadAt(samplesOffset + start * sizeof(int16_t), bytes).size() / sizeof(int16_t);
    } catch (const StorageError& error) {
      // Once, though it is read again every half second.
      if (!std::exchange(unreadable, true)) Log::Error("A sound can no longer be read: {}", error.what());
      filled = 0;
    }
  }
  std::fill(into.begin() + static_cast<ptrdiff_t>(filled), into.end(), int16_t{0});
}

std::string AudioClip::ToWav() const {
  const size_t frameSize = channels * sizeof(int16_t);
  std::vector<int16_t> all(FrameCount() * channels);
  ReadFrames(0, all);
  const std::string_view data(reinterpret_cast<const char*>(all.data()), all.size() * sizeof(int16_t));
  // This part is 36 bytes, and the RIFF size counts it and the data but not the 8 bytes before it.
  // A clip of 100 mono samples has 200 bytes of data, a RIFF size of 236 and 244 bytes in all.
  const std::string header = "WAVEfmt " + Le32(kFormatSize) + Le16(kPlainSamples) + Le16(channels) + Le32(sampleRate) +
                             Le32(sampleRate * frameSize) + Le16(frameSize) + Le16(kSampleBits) + "data" +
                             Le32(data.size());
  return ("RIFF" + Le32(header.size() + data.size()) + header).append(data);
}

}  // namespace tt
