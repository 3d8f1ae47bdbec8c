#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace tt {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kNewFileMode = 0666;  // Narrowed by the user's umask.
constexpr size_t kReadBlock = 64 * 1024;

StorageFaultHook faultHook;

void BeginStep(std::string_view step, const fs::path& path) {
  if (faultHook) faultHook(step, path);
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code reason) {
  throw StorageError("cannot " + std::string(action) + " " + path.string() + ": " + reason.message());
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

}  // namespace

File::File(fs::path filePath, Mode mode) : path(std::move(filePath)) {
  if (mode == Mode::Create) BeginStep("create", path);
  const int flags = O_CLOEXEC | (mode == Mode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC);
  descriptor = SystemCall("open", path, [&] { return open(path.c_str(), flags, kNewFileMode); });
}

File::~File() { close(descriptor); }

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
  std::error_code error;
  if (fs::status(path, error).type() == fs::file_type::not_found) return std::nullopt;
  File file(path, File::Mode::Read);
  std::string bytes;
  if (const auto size = fs::file_size(path, error); !error) bytes.reserve(size);
  std::array<char, kReadBlock> buffer;
  for (auto block = file.Read(buffer); !block.empty(); block = file.Read(buffer)) bytes += block;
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
  std::error_code error;
  fs::rename(from, to, error);
  if (error) Fail("replace", to, error);
}

void RemovePath(const fs::path& path) {
  BeginStep("remove", path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

void MakeFolders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  BeginStep("make folder", folder);
  fs::create_directories(folder, error);
  if (error) Fail("make the folder", folder, error);
}

void FlushFolder(const fs::path& folder) { File(folder, File::Mode::Read).Flush(); }

void SetStorageFaultHook(StorageFaultHook hook) { faultHook = std::move(hook); }

}  // namespace tt
