/*
 * Packs files into a zip archive record by record, and unpacks archives through libzip. The writer
 * reads a source once, front to back, so an entry goes out as a header with zero sizes, the
 * deflated data, then its checksum and sizes. The same facts gather in `directory`, which `Finish`
 * puts behind the last entry. The archive's bytes all pass through `Emit`, whose running count
 * supplies the offsets. The reader lists the names when it opens, and `Read` takes a place in that
 * list.
 */
#include "engine/storage/zip.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "engine/storage/gzip.h"
#include "engine/storage/little_endian.h"

// The writer is our own because libzip can write neither an empty archive nor one name twice.

namespace tt {
namespace {

constexpr uint32_t kEntrySignature = 0x04034b50;
constexpr uint32_t kSizesSignature = 0x08074b50;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint16_t kFormatVersion = 20;
constexpr uint16_t kSizesFollowData = 1 << 3;
constexpr uint16_t kUtf8Names = 1 << 11;
constexpr size_t kReadBlockSize = 2048;
constexpr std::string_view kStagedSuffix = ".writing";

struct Sizes {
  uint32_t crc = 0;
  uint64_t packed = 0;
  uint64_t plain = 0;
};

// Date in the high half, time in the low, seconds in steps of two: 2024-03-05 10:20:31 gives 44 <<
// 9 | 3 << 5 | 5 = 0x5865 and 10 << 11 | 20 << 5 | 15 = 0x528f. A year before 1980 counts as 1980.
uint32_t DosStamp(const DateTime& time) {
  const uint32_t date = std::max(time.year - 1980, 0) << 9 | time.month << 5 | time.day;
  return date << 16 | time.hour << 11 | time.minute << 5 | time.second / 2;
}

std::string SizeFields(const Sizes& sizes) { return Le32(sizes.crc) + Le32(sizes.packed) + Le32(sizes.plain); }

/// The fields that an entry's own header and its line in the table of contents have in common.
std::string EntryFields(std::string_view name, uint32_t stamp, const Sizes& sizes) {
  return Le16(kFormatVersion) + Le16(kSizesFollowData | kUtf8Names) + Le16(Z_DEFLATED) + Le32(stamp) +
         SizeFields(sizes) + Le16(name.size()) + Le16(0);
}

zip* OpenArchive(const std::filesystem::path& path) {
  int code = 0;
  if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code)) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string because `zip_error_fini` frees the text.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  throw StorageError("cannot open " + path.string() + ": " + reason);
}

}  // namespace

ZipWriter::ZipWriter(const std::filesystem::path& archive, int level, const DateTime& stamp)
    : archive(archive),
      staged(std::filesystem::path(archive) += kStagedSuffix),
      file(staged, File::Mode::Create),
      level(std::clamp(level, 0, Z_BEST_COMPRESSION)),
      dosStamp(DosStamp(stamp)) {}

ZipWriter::~ZipWriter() {
  if (isFinished) return;
  try {
    RemovePath(staged);
  } catch (const StorageError&) {
    // Left beside the archive, which it does not harm.
  }
}

// Compares the files themselves, so another spelling or a link matches too. A path that does not
// exist is an error, which counts as no match.
bool ZipWriter::IsArchive(const std::filesystem::path& path) const {
  std::error_code ignored;
  return std::filesystem::equivalent(path, staged, ignored) || std::filesystem::equivalent(path, archive, ignored);
}

void ZipWriter::Add(std::string_view name, const std::filesystem::path& source, size_t blockSize) {
  File input(source, File::Mode::Read);
  // Taken before the header goes out, since the table of contents must point at the header's first
  // byte.
  const uint64_t start = written;
  Emit(Le32(kEntrySignature) + EntryFields(name, dosStamp, {}).append(name));

  Sizes sizes;
  Deflater deflater(Deflater::Framing::Raw, level, [&](std::string_view piece) {
    Emit(piece);
    sizes.packed += piece.size();
  });
  std::vector<char> buffer(std::max<size_t>(blockSize, 1));
  for (auto block = input.Read(buffer); !block.empty(); block = input.Read(buffer)) {
    sizes.crc = crc32_z(sizes.crc, reinterpret_cast<const Bytef*>(block.data()), block.size());
    sizes.plain += block.size();
    deflater.Add(block);
  }
  // May still hand over packed bytes, so the sizes are complete only after it.
  deflater.Finish();
  Emit(Le32(kSizesSignature) + SizeFields(sizes));

  // The format keeps the highest 16-bit and 32-bit values as marks for its larger variant, so
  // 65534 entries are the most that fit.
  if (++entryCount >= UINT16_MAX || sizes.plain >= UINT32_MAX) throw StorageError("too much for one zip archive");
  const std::string commentDiskAndAttributes(10, '\0');
  directory += Le32(kDirectorySignature) + Le16(kFormatVersion) + EntryFields(name, dosStamp, sizes) +
               commentDiskAndAttributes + Le32(start).append(name);
}

void ZipWriter::Finish() {
  const uint64_t start = written;
  Emit(directory);
  Emit(Le32(kEndSignature) + Le32(0) + Le16(entryCount) + Le16(entryCount) + Le32(directory.size()) + Le32(start) +
       Le16(0));
  // The contents must be on the disk before the name points at them; flushing the folder
  // afterwards does the same for the rename.
  file.Flush();
  RenameFile(staged, archive);
  // Set only after the rename, so that a failure up to there still makes the destructor remove the
  // staged file.
  isFinished = true;
  FlushFolder(std::filesystem::absolute(archive).parent_path());
}

void ZipWriter::Emit(std::string_view bytes) {
  written += bytes.size();
  if (written >= UINT32_MAX) throw StorageError("too much for one zip archive");
  file.Write(bytes);
}

ZipReader::ZipReader(const std::filesystem::path& path, const std::optional<std::string>& password)
    : archive(OpenArchive(path), zip_discard) {
  if (password) zip_set_default_password(archive.get(), password->c_str());
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    if (!name) throw StorageError("cannot read " + path.string() + ": " + zip_strerror(archive.get()));
    names.emplace_back(name);
  }
}

void ZipReader::Read(size_t index, const std::function<void(std::string_view)>& sink) {
  const std::string failure = "cannot unpack " + names.at(index) + ": ";
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
  if (!entry) throw StorageError(failure + zip_strerror(archive.get()));
  std::array<char, kReadBlockSize> buffer;
  // Zero is the end of the entry, a negative count a failure. A wrong checksum shows only at the
  // end, when `sink` has already had the bytes, so they count only once `Read` has returned.
  while (const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size())) {
    if (count < 0) throw StorageError(failure + zip_file_strerror(entry.get()));
    sink({buffer.data(), static_cast<size_t>(count)});
  }
}

}  // namespace tt
