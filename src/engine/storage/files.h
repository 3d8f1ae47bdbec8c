#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace tt {

/// A file could not be read or written, or does not hold what it should.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& what, std::error_code reason = {})
      : std::runtime_error(what), reason(reason) {}

  /// What the system answered, when the failure came from the system.
  std::error_code Reason() const { return reason; }

 private:
  std::error_code reason;
};

/// An open file that closes itself. Every failure is a `StorageError` naming the path and the reason.
///
/// A file is never written through a link: one that stands at its name is refused. In the held folder (`HoldFolder`)
/// no link is followed on the way to a file either, nor at its name when it is read, and a file with a second name is
/// not added to; what is made there, and any folder made above it, is the user's alone, files 0600 and folders 0700.
/// Elsewhere the umask decides, and a file is read wherever its links lead.
class File {
 public:
  /// `Append` makes the file when it is missing, and writes at its end.
  enum class Mode { Read, Create, Append };

  File(std::filesystem::path path, Mode mode);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  /// Reads into `buffer` and gives the part that was filled, which is empty at the end of the file.
  std::string_view Read(std::span<char> buffer);
  /// Reads from `offset` on, without moving where `Read` goes on from; safe from several threads at once.
  std::string_view ReadAt(uint64_t offset, std::span<char> buffer) const;
  void Write(std::string_view bytes);
  uint64_t Size() const;
  /// Returns once what was written would survive a power cut.
  void Flush();
  /// Claims the file until it is closed or the process ends. False when someone else has claimed it.
  bool TryLock();

 private:
  void RefuseOtherNames();

  std::filesystem::path path;
  int descriptor = -1;
};

/// A whole file, or nothing when there is no such file. Throws when it is there but cannot be read, or is a link in the
/// held folder.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside `path`, flushes and renames, so that `path` is never seen half written. Makes missing folders.
/// This is for exports and tools; the player's own data goes through `DataFolder`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` is relative, not empty, and cannot leave the folder that it is joined to.
bool StaysInsideFolder(std::string_view name);

// The steps that safe writing is made of. Each throws `StorageError`.
void WriteAndFlush(const std::filesystem::path& path, std::string_view bytes);
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Throws when the system would refuse to put a file at `path` by renaming, or to remove it: when the file or its
/// folder has been made immutable, or only to be added to. The reason is then "operation not permitted".
void CheckReplaceable(const std::filesystem::path& path);
/// Removes a file, or a folder with all that is in it. What is not there is no error.
void RemovePath(const std::filesystem::path& path);
void MakeFolders(const std::filesystem::path& folder);
/// Makes the renames and removals in a folder survive a power cut.
void FlushFolder(const std::filesystem::path& folder);

/// Below `folder` every step that changes the disk (making, writing, renaming and removing) goes from folder to folder
/// and refuses a link on the way, so that a link planted in the player's data cannot send a write elsewhere, and what
/// is made there, `folder` included, is the user's alone. The folder itself may be reached through links. One folder
/// is held at a time; the empty path lets it go.
void HoldFolder(const std::filesystem::path& folder);

/// Adds `bytes` at the end of the file, making it when it is missing. Not flushed: for logs, which may lose their last
/// lines to a power cut.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Tests break storage on purpose. The hook runs before every step that changes the disk (and once more in the
/// middle of each write); it may throw `StorageError`, as a full disk would, or end the process. Empty removes it.
using StorageFaultHook = std::function<void(std::string_view step, const std::filesystem::path& path)>;
void SetStorageFaultHook(StorageFaultHook hook);

}  // namespace tt
