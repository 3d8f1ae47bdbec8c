#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/storage/files.h"

struct zip;

namespace tt {

/// Streams files into a new zip archive of up to 4 GB. Failures are `StorageError`s.
///
/// The archive is written beside its name and renamed to it when it is finished, so that nobody finds half an archive
/// there: a writer that ends unfinished, or a process that ends while it writes, leaves what was there before.
class ZipWriter {
 public:
  static constexpr size_t kDefaultBlockSize = 4096;

  /// `level` is 0 (store) to 9 (smallest); every entry carries the local time `stamp`.
  ZipWriter(const std::filesystem::path& archive, int level, const DateTime& stamp);
  /// Takes away what an unfinished archive had written.
  ~ZipWriter();
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  /// Adds the file at `source` under `name`, which may already be in the archive.
  void Add(std::string_view name, const std::filesystem::path& source, size_t blockSize = kDefaultBlockSize);
  /// Writes the table of contents, without which the archive cannot be opened, and puts the archive in place.
  void Finish();
  /// Whether `path` is the archive, or where it is being written: what a writer packing a folder leaves out.
  bool IsArchive(const std::filesystem::path& path) const;

 private:
  void Emit(std::string_view bytes);

  std::filesystem::path archive, staged;
  bool isFinished = false;
  File file;
  int level;
  uint32_t dosStamp;
  uint64_t written = 0;
  uint64_t entryCount = 0;
  std::string directory;
};

/// Reads a zip archive. Failures, among them a wrong password or checksum, are `StorageError`s.
class ZipReader {
 public:
  explicit ZipReader(const std::filesystem::path& archive, const std::optional<std::string>& password = {});

  /// The entries in archive order, as the archive spells them: check with `StaysInsideFolder` before making a path
  /// of one. A folder's name ends in "/".
  const std::vector<std::string>& Names() const { return names; }
  /// Hands the bytes of an entry to `sink`, piece by piece.
  void Read(size_t index, const std::function<void(std::string_view)>& sink);

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive;
  std::vector<std::string> names;
};

}  // namespace tt
