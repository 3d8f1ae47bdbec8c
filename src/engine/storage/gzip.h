#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace tt {

std::string Gzip(std::string_view bytes);

/// Far more than any file of the game, and little enough that a forged one cannot use up the memory.
inline constexpr size_t kMaxGunzippedSize = size_t{256} << 20;

/// Throws `StorageError` for data that is damaged, cut short or larger than `maxSize` when unpacked.
std::string Gunzip(std::string_view packed, size_t maxSize = kMaxGunzippedSize);

/// Compresses a stream piece by piece, handing the output to a sink as it comes.
class Deflater {
 public:
  enum class Framing { Raw, Gzip };
  using Sink = std::function<void(std::string_view)>;

  /// `level` is 0 (store) to 9 (smallest).
  Deflater(Framing framing, int level, Sink sink);
  ~Deflater();

  void Add(std::string_view bytes);
  void Finish();

 private:
  void Run(std::string_view bytes, int flush);

  std::unique_ptr<z_stream_s> stream;
  Sink sink;
};

}  // namespace tt
