/*
 * Packs and unpacks deflate data through zlib, a 16 KiB block at a time. Compression pushes: `Run`
 * feeds the input to the stream and hands what comes out to the sink, and `Gzip` is a `Deflater`
 * whose sink appends to a string. Pieces go in through `Add`, and `Finish` must follow, or the end
 * of the stream is missing. `Gunzip` runs its own loop and reads gzip framing only.
 */
#include "engine/storage/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <utility>

#include "engine/storage/files.h"

namespace tt {
namespace {

// zlib takes 16 added to the window bits as a request for the gzip header and trailer; negative
// bits, as for `Raw`, mean neither.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr int kGzipLevel = 6;
using Block = std::array<char, 16 * 1024>;

void SetInput(z_stream& stream, std::string_view bytes) {
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
}

void SetOutput(z_stream& stream, Block& block) {
  stream.next_out = reinterpret_cast<Bytef*>(block.data());
  stream.avail_out = static_cast<uInt>(block.size());
}

}  // namespace

Deflater::Deflater(Framing framing, int level, Sink sink)
    : stream(std::make_unique<z_stream>()), sink(std::move(sink)) {
  const int windowBits = framing == Framing::Gzip ? kGzipWindowBits : -MAX_WBITS;
  if (deflateInit2(stream.get(), level, Z_DEFLATED, windowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw StorageError("cannot compress at level " + std::to_string(level));
  }
}

Deflater::~Deflater() { deflateEnd(stream.get()); }

void Deflater::Add(std::string_view bytes) { Run(bytes, Z_NO_FLUSH); }

void Deflater::Finish() { Run({}, Z_FINISH); }

void Deflater::Run(std::string_view bytes, int flush) {
  SetInput(*stream, bytes);
  Block block;
  do {
    SetOutput(*stream, block);
    deflate(stream.get(), flush);
    // A full block means that more output may wait, so the loop goes on: 40,000 bytes reach the
    // sink as 16,384, 16,384 and 7,232.
    if (stream->avail_out < block.size()) sink({block.data(), block.size() - stream->avail_out});
  } while (stream->avail_out == 0);
}

std::string Gzip(std::string_view bytes) {
  std::string packed;
  Deflater deflater(Deflater::Framing::Gzip, kGzipLevel, [&](std::string_view piece) { packed += piece; });
  deflater.Add(bytes);
  deflater.Finish();
  return packed;
}

std::string Gunzip(std::string_view packed, size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw StorageError("cannot start unpacking");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
  SetInput(stream, packed);
  std::string bytes;
  Block block;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    SetOutput(stream, block);
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends early leaves `inflate` without progress, which is reported as `Z_BUF_ERROR`
    // and so ends the loop here.
    if (status != Z_OK && status != Z_STREAM_END) throw StorageError("the gzip data is damaged or cut short");
    bytes.append(block.data(), block.size() - stream.avail_out);
    // Checked after each block, so the string outgrows `maxSize` by one block at most.
    if (bytes.size() > maxSize) throw StorageError("the gzip data is too large");
  }
  return bytes;
}

}  // namespace tt
