#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace tt {
namespace fs = std::filesystem;
namespace {

// The player's data is the user's alone; what is made elsewhere (exports, the bake) is as open as the umask lets it be.
constexpr mode_t kPrivateFileMode = 0600, kPrivateFolderMode = 0700;
constexpr mode_t kSharedFileMode = 0666, kSharedFolderMode = 0777;
constexpr size_t kReadBlock = 64 * 1024;

StorageFaultHook faultHook;

/// Never destroyed: a data folder may let go of it while the process ends.
fs::path& HeldFolder() {
  static auto* const folder = new fs::path;
  return *folder;
}

void BeginStep(std::string_view step, const fs::path& path) {
  if (faultHook) faultHook(step, path);
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code reason) {
  throw StorageError("cannot " + std::string(action) + " " + path.string() + ": " + reason.message(), reason);
}

/// Runs a system call again when a signal interrupted it, and throws when it failed.
template <class Call>
auto SystemCall(std::string_view action, const fs::path& path, Call call) {
  while (true) {
    const auto result = call();
    if (result >= 0) return result;
    if (errno != EINTR) Fail(action, path, {errno, std::generic_category()});
  }
}

/// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor(descriptor) {}
  ~Descriptor() {
    if (descriptor >= 0) close(descriptor);
  }
  Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(descriptor, other.descriptor);
    return *this;
  }
  int Get() const { return descriptor; }

 private:
  int descriptor;
};

/// How many folders deep the held folder is, when `path` is that folder or lies below it.
std::optional<size_t> HeldDepth(const fs::path& path) {
  const fs::path& heldFolder = HeldFolder();
  if (heldFolder.empty()) return std::nullopt;
  const auto held = std::mismatch(heldFolder.begin(), heldFolder.end(), path.begin(), path.end()).first;
  if (held != heldFolder.end()) return std::nullopt;
  return std::distance(heldFolder.begin(), heldFolder.end()) - 1;  // Less the root, which the walk starts from.
}

/// Opens the folder `name` in `parent`, which `path` names in full, making it when `make` says so.
Descriptor OpenFolder(const Descriptor& parent, const fs::path& name, const fs::path& path, bool mayBeLink,
                      std::optional<mode_t> makeWithMode) {
  const int flags = O_PATH | O_CLOEXEC | (mayBeLink ? 0 : O_NOFOLLOW);
  bool isMade = false;
  int folder = -1;
  while ((folder = openat(parent.Get(), name.c_str(), flags)) < 0) {
    if (errno == EINTR) continue;
    // Once made, a folder that still cannot be found is a link to nowhere.
    if (errno != ENOENT || !makeWithMode || isMade) Fail("reach", path, {errno, std::generic_category()});
    BeginStep("make folder", path);
    if (mkdirat(parent.Get(), name.c_str(), *makeWithMode) < 0 && errno != EEXIST) {
      Fail("make the folder", path, {errno, std::generic_category()});
    }
    isMade = true;
  }
  Descriptor opened(folder);
  struct stat status {};
  SystemCall("reach", path, [&] { return fstat(opened.Get(), &status); });
  if (S_ISLNK(status.st_mode)) {
    throw StorageError(path.string() + " is a link, which is not followed",
                       make_error_code(std::errc::too_many_symbolic_link_levels));
  }
  if (!S_ISDIR(status.st_mode)) Fail("reach", path, make_error_code(std::errc::not_a_directory));
  return opened;
}

/// The folder `path` itself. The held folder may be reached through links, and nothing inside it.
Descriptor Reach(const fs::path& path, bool make) {
  const std::optional<size_t> held = HeldDepth(path);
  Descriptor folder(SystemCall("reach", "/", [] { return open("/", O_PATH | O_DIRECTORY | O_CLOEXEC); }));
  fs::path reached = "/";
  size_t depth = 0;
  for (const fs::path& name : path.relative_path()) {
    if (name.empty()) continue;  // After a trailing slash.
    reached /= name;
    ++depth;
    // Those above it too: what is made for a new data folder is no one else's business either.
    const bool isPrivate = held.has_value();
    const std::optional<mode_t> mode =
        make ? std::optional(isPrivate ? kPrivateFolderMode : kSharedFolderMode) : std::nullopt;
    folder = OpenFolder(folder, name, reached, !held || depth <= *held, mode);
  }
  return folder;
}

/// A path as the steps above walk it: absolute, and naming no folder's inside with a trailing slash.
fs::path Walkable(const fs::path& path) {
  // Not normalised: "a/.." is where the system takes it, which need not be where it is written to be.
  fs::path walkable = fs::absolute(path);
  if (!walkable.has_filename()) walkable = walkable.parent_path();
  return walkable;
}

/// Whether `path` lies below the held folder, where no link is followed.
bool IsInsideHeldFolder(const fs::path& path) {
  const fs::path walkable = Walkable(path);
  return HeldDepth(walkable) && walkable != HeldFolder();
}

/// The open folder that holds a file, and the file's name in it.
struct Parent {
  Descriptor folder;
  fs::path name;
};

Parent ReachParent(const fs::path& path) {
  const fs::path file = Walkable(path);
  return {Reach(file.parent_path(), false), file.filename()};
}

mode_t FileModeOf(const fs::path& path) { return HeldDepth(Walkable(path)) ? kPrivateFileMode : kSharedFileMode; }

int OpenFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::Read:
      return O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
    case File::Mode::Create:
      return O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    case File::Mode::Append:
      return O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
  }
  return O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
}

/// Removes `name` in `folder` with all that it holds; a link is removed, never followed.
void RemoveEntry(const Descriptor& folder, const std::string& name, const fs::path& path) {
  struct stat status {};
  if (fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) < 0) {
    if (errno == ENOENT) return;
    Fail("remove", path, {errno, std::generic_category()});
  }
  if (S_ISDIR(status.st_mode)) {
    const int inside = SystemCall("remove", path, [&] {
      return openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    const std::unique_ptr<DIR, decltype(&closedir)> listing(fdopendir(inside), closedir);
    if (!listing) {
      const std::error_code reason(errno, std::generic_category());
      close(inside);
      Fail("remove", path, reason);
    }
    const Descriptor innerFolder(dup(dirfd(listing.get())));
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing.get())) {
      if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
        names.emplace_back(entry->d_name);
    }
    for (const std::string& each : names) RemoveEntry(innerFolder, each, path / each);
  }
  SystemCall("remove", path,
             [&] { return unlinkat(folder.Get(), name.c_str(), S_ISDIR(status.st_mode) ? AT_REMOVEDIR : 0); });
}

}  // namespace

File::File(fs::path filePath, Mode mode) : path(std::move(filePath)) {
  // Outside the held folder a file is read wherever its links lead (the content may be linked into a build).
  if (mode == Mode::Read && !IsInsideHeldFolder(path)) {
    descriptor = SystemCall("open", path, [&] { return open(path.c_str(), O_RDONLY | O_CLOEXEC); });
    return;
  }
  // Appends are logs, which may be lost and are no step of a save.
  if (mode == Mode::Create) BeginStep("create", path);
  const Parent parent = ReachParent(path);
  descriptor = SystemCall("open", path, [&] {
    return openat(parent.folder.Get(), parent.name.c_str(), OpenFlags(mode), FileModeOf(path));
  });
  if (mode == Mode::Append) RefuseOtherNames();
}

void File::RefuseOtherNames() {
  // A second name may be anywhere on the disk, and what is added here would be added there.
  struct stat status {};
  SystemCall("open", path, [&] { return fstat(descriptor, &status); });
  if (status.st_nlink > 1) {
    close(std::exchange(descriptor, -1));
    throw StorageError(path.string() + " has another name elsewhere, and is not added to",
                       make_error_code(std::errc::too_many_links));
  }
}

File::~File() {
  if (descriptor >= 0) close(descriptor);
}

uint64_t File::Size() const {
  struct stat status {};
  SystemCall("read", path, [&] { return fstat(descriptor, &status); });
  return static_cast<uint64_t>(status.st_size);
}

std::string_view File::Read(std::span<char> buffer) {
  const ssize_t count = SystemCall("read", path, [&] { return read(descriptor, buffer.data(), buffer.size()); });
  return {buffer.data(), static_cast<size_t>(count)};
}

std::string_view File::ReadAt(uint64_t offset, std::span<char> buffer) const {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = SystemCall("read", path, [&] {
      return pread(descriptor, buffer.data() + filled, buffer.size() - filled, static_cast<off_t>(offset + filled));
    });
    if (count == 0) break;
    filled += static_cast<size_t>(count);
  }
  return {buffer.data(), filled};
}

void File::Write(std::string_view bytes) {
  BeginStep("write", path);
  while (!bytes.empty()) {
    bytes.remove_prefix(SystemCall("write", path, [&] { return write(descriptor, bytes.data(), bytes.size()); }));
  }
}

void File::Flush() {
  BeginStep("flush", path);
  // Some file systems have nothing to flush for a folder and say so with EINVAL.
  SystemCall("flush", path, [&] { return fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1; });
}

bool File::TryLock() {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  Fail("lock", path, {errno, std::generic_category()});
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::optional<File> file;
  try {
    file.emplace(path, File::Mode::Read);
  } catch (const StorageError& failure) {
    // A plain file where a folder should be is no such file either.
    const std::error_code reason = failure.Reason();
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory) return std::nullopt;
    throw;
  }
  std::string bytes;
  bytes.reserve(file->Size());
  std::array<char, kReadBlock> buffer;
  for (auto block = file->Read(buffer); !block.empty(); block = file->Read(buffer)) bytes += block;
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path folder = fs::absolute(path).parent_path();
  const fs::path staged = fs::path(path) += ".writing";
  MakeFolders(folder);
  try {
    WriteAndFlush(staged, bytes);
    RenameFile(staged, path);
  } catch (const StorageError&) {
    std::error_code ignored;
    fs::remove(staged, ignored);
    throw;
  }
  FlushFolder(folder);
}

bool StaysInsideFolder(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  // Names made on other systems are held to the same rule: backslashes separate, and "C:" is a root.
  std::string portable(name);
  std::replace(portable.begin(), portable.end(), '\\', '/');
  if (portable.front() == '/' || (portable.size() > 1 && portable[1] == ':')) return false;
  const fs::path path(portable);
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

void WriteAndFlush(const fs::path& path, std::string_view bytes) {
  File file(path, File::Mode::Create);
  const size_t split = faultHook ? bytes.size() / 2 : 0;
  if (split > 0) file.Write(bytes.substr(0, split));
  file.Write(bytes.substr(split));
  file.Flush();
}

void RenameFile(const fs::path& from, const fs::path& to) {
  BeginStep("rename", to);
  const Parent source = ReachParent(from), target = ReachParent(to);
  SystemCall("replace", to, [&] {
    return renameat(source.folder.Get(), source.name.c_str(), target.folder.Get(), target.name.c_str());
  });
}

void CheckReplaceable(const fs::path& path) {
  std::optional<Parent> found;
  try {
    found.emplace(ReachParent(path));
  } catch (const StorageError&) {
    return;  // A folder that is missing is made, and what stands in its way is moved, before anything is written.
  }
  const Parent& parent = *found;
  // Immutable, or only to be added to: the system would refuse to rename the file, or to rename anything out of or
  // into its folder.
  const auto isFixed = [&](int folder, const char* name) {
    struct statx status {};
    if (statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH, STATX_BASIC_STATS, &status) < 0) return false;
    constexpr uint64_t kFixed = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (status.stx_attributes & status.stx_attributes_mask & kFixed) != 0;
  };
  if (isFixed(parent.folder.Get(), "") || isFixed(parent.folder.Get(), parent.name.c_str())) {
    Fail("replace", path, make_error_code(std::errc::operation_not_permitted));
  }
}

void RemovePath(const fs::path& path) {
  BeginStep("remove", path);
  const fs::path file = Walkable(path);
  std::optional<Descriptor> folder;
  try {
    folder.emplace(Reach(file.parent_path(), false));
  } catch (const StorageError& failure) {
    if (failure.Reason() == std::errc::no_such_file_or_directory) return;
    throw;
  }
  RemoveEntry(*folder, file.filename(), file);
}

void MakeFolders(const fs::path& folder) { Reach(Walkable(folder), true); }

void HoldFolder(const fs::path& folder) { HeldFolder() = folder.empty() ? fs::path() : Walkable(folder); }

void AppendToFile(const fs::path& path, std::string_view bytes) { File(path, File::Mode::Append).Write(bytes); }

void FlushFolder(const fs::path& folder) { File(folder, File::Mode::Read).Flush(); }

void SetStorageFaultHook(StorageFaultHook hook) { faultHook = std::move(hook); }

}  // namespace tt
