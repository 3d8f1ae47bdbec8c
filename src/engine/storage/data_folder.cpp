#include "engine/storage/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/journal.h"

namespace tt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBackupFolder = "backup/";
constexpr std::string_view kDamagedFolder = "damaged/";

std::shared_ptr<DataFolder> current;
uint64_t lastEpoch = 0;

/// The one spelling of a name, so that "a//b" and "a/b" are the same pending change.
std::string Normalised(std::string_view name) {
  if (!StaysInsideFolder(name) || name.find('\n') != std::string_view::npos) {
    throw StorageError("\"" + std::string(name) + "\" is not a name inside the data folder");
  }
  std::string normal = fs::path(name).lexically_normal().generic_string();
  if (normal.ends_with('/')) normal.pop_back();
  return normal;
}

std::string BackupOf(const std::string& name) { return std::string(kBackupFolder) + name; }

fs::path DamagedPath(const fs::path& root, std::string_view name, int number) {
  return root / kDamagedFolder / fmt::format("{}.{}", name, number);
}

bool IsBelow(std::string_view name, const std::string& folder) {
  return name.starts_with(folder) && name.substr(folder.size()).starts_with('/');
}

template <class Iterator>
void CollectFiles(const fs::path& root, const std::string& folder, std::set<std::string>& names) {
  std::error_code error;
  for (Iterator file(root / folder, error); !error && file != Iterator(); file.increment(error)) {
    if (file->is_regular_file(error)) names.insert(file->path().lexically_relative(root).generic_string());
  }
}

}  // namespace

fs::path DataFolder::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "tidetown";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw StorageError("there is no home folder to save in; name a folder with --data-dir");
  return fs::path(home) / ".local/share/tidetown";
}

void DataFolder::Open(const fs::path& path) {
  Close();
  if (path.empty()) throw StorageError("the data folder needs a name");
  current.reset(new DataFolder(fs::absolute(path), false));
}

void DataFolder::Close() {
  if (current) current->CommitUnlessHeld();
  current.reset();
}

DataFolder& DataFolder::Get() {
  if (!current) {
    std::string path = fs::temp_directory_path() / "tidetown-XXXXXX";
    if (!mkdtemp(path.data())) throw StorageError("cannot make a temporary data folder");
    current.reset(new DataFolder(path, true));
  }
  return *current;
}

DataFolder::DataFolder(fs::path path, bool isTemporary)
    : root(std::move(path)), isTemporary(isTemporary), epoch(++lastEpoch) {
  MakeFolders(root);
  // The lock is on the folder itself: there is no lock file to go stale or to be deleted.
  lock = std::make_unique<File>(root, File::Mode::Read);
  if (!lock->TryLock()) throw StorageError("the game is already running on the data folder " + root.string());
  journal::Finish(root);
  journal::DiscardStaged(root);
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (isTemporary) fs::remove_all(root, ignored);
}

fs::path DataFolder::PathOf(std::string_view name) const { return root / Normalised(name); }

bool DataFolder::Exists(std::string_view name) const {
  if (const auto change = unwritten.find(Normalised(name)); change != unwritten.end()) return change->second != nullptr;
  std::error_code ignored;
  if (fs::exists(PathOf(name), ignored)) return true;
  // Set aside, and the game was switched off before the backup had taken its place.
  return fs::exists(DamagedPath(root, name, 1), ignored) && fs::exists(root / BackupOf(Normalised(name)), ignored);
}

std::vector<std::string> DataFolder::List(std::string_view folderName) const {
  const std::string folder = Normalised(folderName);
  std::set<std::string> names;
  CollectFiles<fs::directory_iterator>(root, folder, names);
  for (const auto& [name, bytes] : unwritten) {
    if (!bytes) {
      names.erase(name);
    } else if (fs::path(name).parent_path() == folder) {
      names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

bool DataFolder::Load(std::string_view fileName, const std::function<void(std::string_view)>& decode) {
  const std::string name = Normalised(fileName);
  if (const auto change = unwritten.find(name); change != unwritten.end()) {
    const auto bytes = change->second;
    if (bytes) decode(*bytes);
    return bytes != nullptr;
  }
  if (!Exists(name)) return false;
  if (LoadFromDisk(name, decode)) return true;
  return LoadFromDisk(BackupOf(name), [&](std::string_view bytes) {
    decode(bytes);
    Log::Warning("{} is restored from its backup", name);
    Write(name, std::string(bytes));
  });
}

bool DataFolder::LoadFromDisk(const std::string& name, const std::function<void(std::string_view)>& decode) {
  try {
    const std::optional<std::string> bytes = ReadFile(root / name);
    if (bytes) decode(*bytes);
    return bytes.has_value();
  } catch (const std::exception& failure) {
    SetAside(name, failure.what());
    return false;
  }
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
  std::optional<std::string> result;
  Load(name, [&](std::string_view bytes) { result = bytes; });
  return result;
}

fs::path DataFolder::FreeDamagedPath(std::string_view name) const {
  for (int number = 1;; ++number) {
    fs::path path = DamagedPath(root, name, number);
    std::error_code ignored;
    if (!fs::exists(path, ignored)) return path;
  }
}

void DataFolder::SetAside(const std::string& name, std::string_view reason) {
  const fs::path aside = FreeDamagedPath(name);
  try {
    MakeFolders(aside.parent_path());
    RenameFile(root / name, aside);
    Log::Warning("{} cannot be read ({}); it is kept as {}", name, reason, aside.string());
  } catch (const StorageError& failure) {
    Log::Error("{} cannot be read ({}) or set aside: {}", name, reason, failure.what());
    awaitingAside.insert(name);
  }
}

void DataFolder::KeepDamagedCopy(std::string_view name, std::string_view reason) {
  const fs::path aside = FreeDamagedPath(Normalised(name));
  try {
    if (const auto bytes = ReadFile(PathOf(name))) WriteFileAtomically(aside, *bytes);
    Log::Warning("{} is partly unreadable ({}); a copy is kept as {}", name, reason, aside.string());
  } catch (const StorageError& failure) {
    Log::Error("{} is partly unreadable ({}) and no copy can be kept: {}", name, reason, failure.what());
  }
}

std::optional<std::string> DataFolder::ReadBackup(std::string_view name) const {
  return ReadFile(root / BackupOf(Normalised(name)));
}

bool DataFolder::Write(std::string_view name, std::string bytes) {
  unwritten[Normalised(name)] = std::make_shared<const std::string>(std::move(bytes));
  return CommitUnlessHeld();
}

bool DataFolder::Remove(std::string_view fileOrFolder) {
  const std::string target = Normalised(fileOrFolder);
  std::set<std::string> names{target};
  CollectFiles<fs::recursive_directory_iterator>(root, target, names);
  for (const std::string& name : names) unwritten[name] = nullptr;
  for (auto& [name, bytes] : unwritten) {
    if (IsBelow(name, target)) bytes = nullptr;
  }
  return CommitUnlessHeld();
}

bool DataFolder::CommitUnlessHeld() {
  if (openTransactions > 0 || unwritten.empty()) return true;
  std::vector<journal::Entry> entries;
  for (const auto& [name, bytes] : unwritten) {
    entries.push_back({name, bytes.get()});
    entries.push_back({BackupOf(name), bytes.get()});
  }
  try {
    journal::Finish(root);
    for (const std::string& name : std::exchange(awaitingAside, {})) SetAside(name, "found earlier");
    for (const journal::Entry& entry : entries) {
      if (awaitingAside.contains(entry.name)) throw StorageError(entry.name + " is damaged and must not be lost");
    }
    journal::Begin(root, entries);
  } catch (const StorageError& failure) {
    Log::Error("Saving failed, and the old files are kept: {}", failure.what());
    return false;
  }
  try {
    journal::Finish(root);
    unwritten.clear();
  } catch (const StorageError& failure) {
    // The change is safe on the disk. Until its files are in place, they are read from memory.
    Log::Warning("The save will be put in place later: {}", failure.what());
  }
  return true;
}

Transaction::Transaction() : before(DataFolder::Get().unwritten) {
  folder = current;
  ++current->openTransactions;
}

Transaction::~Transaction() {
  const auto open = folder.lock();
  if (!open) return;
  --open->openTransactions;
  open->unwritten = std::move(before);
  open->epoch = ++lastEpoch;
}

bool Transaction::Commit() {
  const auto open = std::exchange(folder, {}).lock();
  if (!open) return false;
  --open->openTransactions;
  return open->CommitUnlessHeld();
}

}  // namespace tt
