#include "engine/storage/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/journal.h"

namespace tt {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBackupFolder = "backup/";
constexpr std::string_view kDamagedFolder = "damaged/";
constexpr std::string_view kDamagedFolderName = "damaged";
constexpr std::string_view kBackupFolderName = "backup";
constexpr std::string_view kJournalName = "journal";
constexpr fs::perms kPrivateFolder = fs::perms::owner_all;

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

/// Whether a read met a link, which is never followed inside the folder: at the file's name or on the way to it.
bool IsLinked(const StorageError& failure) { return failure.Reason() == std::errc::too_many_symbolic_link_levels; }

/// Whether the system refused to read a file that is there, rather than found it to be no file.
bool IsUnreadable(const StorageError& failure) {
  return failure.Reason() != std::errc::is_a_directory && !IsLinked(failure);
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::directory;
}

bool IsLink(const fs::path& path) {
  std::error_code ignored;
  return fs::is_symlink(fs::symlink_status(path, ignored));
}

/// Whether a write failed on something that stands where the file or one of its folders must go.
bool IsInTheWay(const StorageError& failure) {
  const std::error_code reason = failure.Reason();
  return reason == std::errc::too_many_symbolic_link_levels || reason == std::errc::not_a_directory ||
         reason == std::errc::is_a_directory;
}

/// Whether there is something at `path`, a link to nowhere included.
bool IsTaken(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// Each folder that `name` lies in, outermost first.
std::vector<std::string> FoldersOf(const std::string& name) {
  std::vector<std::string> folders;
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
    folders.push_back(name.substr(0, slash));
  }
  return folders;
}

/// Whether a folder of the data folder is a link, or lies in one.
bool IsReachedThroughLink(const fs::path& root, const std::string& folder) {
  std::vector<std::string> folders = FoldersOf(folder);
  folders.push_back(folder);
  return std::ranges::any_of(folders, [&](const std::string& each) { return IsLink(root / each); });
}

/// The files in a folder, links to files left out, and none listed through a link to a folder.
template <class Iterator>
void CollectFiles(const fs::path& root, const std::string& folder, std::set<std::string>& names) {
  if (IsReachedThroughLink(root, folder)) return;
  std::error_code error;
  for (Iterator file(root / folder, error); !error && file != Iterator(); file.increment(error)) {
    if (file->symlink_status(error).type() == fs::file_type::regular) {
      names.insert(file->path().lexically_relative(root).generic_string());
    }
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
  HoldFolder({});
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
  HoldFolder(root);
  MakeFolders(root);
  // It holds the age form's birthday. A folder that an older version made open to all is closed now.
  std::error_code ignored;
  fs::permissions(root, kPrivateFolder, ignored);
  // The lock is on the folder itself: there is no lock file to go stale or to be deleted.
  lock = std::make_unique<File>(root, File::Mode::Read);
  if (!lock->TryLock()) throw StorageError("the game is already running on the data folder " + root.string());
  ClearObstaclesOfOpening();
  if (!FinishInterruptedSave()) return;
  for (const std::string& folder : journal::DiscardStaged(root)) {
    try {
      MoveAside(folder, "a folder in the way of a save");
    } catch (const StorageError& failure) {
      Log::Warning("Something in the data folder is in the way and cannot be moved: {}", failure.what());
    }
  }
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (isTemporary) fs::remove_all(root, ignored);
}

bool DataFolder::FinishInterruptedSave() {
  try {
    journal::Finish(root);
    return true;
  } catch (const StorageError& failure) {
    // The save is on the disk, in its journal and its staged files, and they are kept for a launch that can finish it.
    // Until then the game reads it from here, and adds nothing to it.
    try {
      for (auto& [name, bytes] : journal::Unfinished(root)) {
        unwritten[name] = bytes ? std::make_shared<const std::string>(std::move(*bytes)) : nullptr;
      }
    } catch (const StorageError& unread) {
      Log::Warning("What a save left to do cannot be read: {}", unread.what());
    }
    NoteUnreplaceable(failure.what());
    return false;
  }
}

void DataFolder::NoteUnreplaceable(std::string_view reason) {
  if (!unreadable.empty()) return;
  unreadable = reason;
  Log::Warning("{}; the game plays on without saving", reason);
}

void DataFolder::ClearObstaclesOfOpening() {
  try {
    // A backup that is a link would be read from wherever it leads.
    if (IsTaken(root / kDamagedFolderName) && !IsFolder(root / kDamagedFolderName)) MakeDamagedFolder();
    if (IsTaken(root / kBackupFolderName) && !IsFolder(root / kBackupFolderName))
      MoveAside(std::string(kBackupFolderName), "no folder");
    std::error_code ignored;
    const fs::file_type journal = fs::symlink_status(root / kJournalName, ignored).type();
    if (journal != fs::file_type::not_found && journal != fs::file_type::regular) {
      MoveAside(std::string(kJournalName), "no journal");
    }
  } catch (const StorageError& failure) {
    Log::Warning("Something in the data folder is in the way and cannot be moved: {}", failure.what());
  }
}

fs::path DataFolder::PathOf(std::string_view name) const { return root / Normalised(name); }

bool DataFolder::Exists(std::string_view name) const {
  if (const auto change = unwritten.find(Normalised(name)); change != unwritten.end()) return change->second != nullptr;
  std::error_code ignored;
  // Every save writes both and every removal removes both, so a backup alone is of a file that was lost: set aside
  // before the backup had taken its place, or deleted. A link is there too, to be found out when it is read.
  return IsTaken(PathOf(name)) || fs::exists(root / BackupOf(Normalised(name)), ignored);
}

std::vector<std::string> DataFolder::List(std::string_view folderName) const {
  const std::string folder = Normalised(folderName);
  std::set<std::string> names;
  CollectFiles<fs::directory_iterator>(root, folder, names);
  std::set<std::string> backups;
  CollectFiles<fs::directory_iterator>(root, BackupOf(folder), backups);
  for (const std::string& backup : backups) names.insert(backup.substr(kBackupFolder.size()));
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
  const Found found = LoadFromDisk(name, decode);
  if (found == Found::Good) return true;
  if (found == Found::Newer) return false;
  // Nothing is written while a file cannot be read, so its backup is only read.
  if (found == Found::Unreadable) return LoadFromDisk(BackupOf(name), decode) == Found::Good;
  // A missing file was lost, not never made: a fresh one written in its place would go over the backup that holds it.
  const bool isMissing = found == Found::Missing;
  return LoadFromDisk(BackupOf(name), [&](std::string_view bytes) {
           decode(bytes);
           if (isMissing) {
             Log::Warning("{} is missing; it is restored from its backup", name);
           } else {
             Log::Warning("{} is restored from its backup", name);
           }
           Write(name, std::string(bytes));
         }) == Found::Good;
}

DataFolder::Found DataFolder::LoadFromDisk(const std::string& name,
                                           const std::function<void(std::string_view)>& decode) {
  std::optional<std::string> bytes;
  try {
    bytes = ReadFile(root / name);
  } catch (const StorageError& failure) {
    if (IsLinked(failure)) {
      MoveLinksAside(name);
      return Found::Damaged;
    }
    if (!IsUnreadable(failure)) {
      SetAside(name, failure.what());
      return Found::Damaged;
    }
    NoteUnreadable(name, failure.what());
    return Found::Unreadable;
  }
  if (!bytes) return Found::Missing;
  try {
    decode(*bytes);
    return Found::Good;
  } catch (const NewerVersionError& failure) {
    NoteUnreadable(name, failure.what());
    return Found::Newer;
  } catch (const std::exception& failure) {
    SetAside(name, failure.what());
    return Found::Damaged;
  }
}

std::optional<std::string> DataFolder::ReadOrNote(const std::string& name, const std::string& file) {
  try {
    return ReadFile(root / file);
  } catch (const StorageError& failure) {
    if (IsUnreadable(failure)) NoteUnreadable(name, failure.what());
    return std::nullopt;
  }
}

void DataFolder::NoteUnreadable(const std::string& name, std::string_view reason) {
  if (!unreadable.empty()) return;
  unreadable = name;
  Log::Warning("{} cannot be read ({}); it is left as it is, and the game plays on without saving", name, reason);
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
    MakeDamagedFolder();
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
    MakeDamagedFolder();
    if (const auto bytes = ReadFile(PathOf(name))) WriteFileAtomically(aside, *bytes);
    Log::Warning("{} is partly unreadable ({}); a copy is kept as {}", name, reason, aside.string());
  } catch (const StorageError& failure) {
    Log::Error("{} is partly unreadable ({}) and no copy can be kept: {}", name, reason, failure.what());
  }
}

std::optional<std::string> DataFolder::ReadBackup(std::string_view fileName) {
  const std::string name = Normalised(fileName);
  return ReadOrNote(name, BackupOf(name));
}

std::optional<std::string> DataFolder::WeighAgainstBackup(
    std::string_view fileName, std::string_view bytes, std::optional<bool> holds,
    const std::function<std::optional<bool>(std::string_view)>& holdsOf) {
  const std::string name = Normalised(fileName);
  if (unwritten.contains(name)) return std::nullopt;
  std::optional<std::string> backup = ReadBackup(name);
  if (backup == bytes) return std::nullopt;
  if (holds == true) {
    // Mended at once, so that it is not found again at every start until the file is saved.
    if (!backup || KeepDamagedBackup(name, "it is unlike its file, whose checksum holds"))
      Write(name, std::string(bytes));
    return std::nullopt;
  }
  if (backup && holdsOf(*backup) == true) {
    throw StorageError(holds == false ? "its checksum does not match what it holds"
                                      : "it carries no checksum and is unlike its backup, whose checksum holds");
  }
  return backup;
}

bool DataFolder::KeepDamagedBackup(const std::string& name, std::string_view reason) {
  const std::string backup = BackupOf(name);
  const fs::path aside = FreeDamagedPath(backup);
  try {
    MakeDamagedFolder();
    if (const auto bytes = ReadFile(root / backup)) WriteFileAtomically(aside, *bytes);
    Log::Warning("The backup of {} is damaged ({}); it is kept as {}", name, reason, aside.string());
    return true;
  } catch (const StorageError& failure) {
    Log::Error("The backup of {} is damaged ({}) and no copy can be kept: {}", name, reason, failure.what());
    return false;
  }
}

void DataFolder::MakeDamagedFolder() {
  const fs::path folder = root / kDamagedFolderName;
  if (IsTaken(folder) && !IsFolder(folder)) {
    // Beside it, since it cannot go into itself.
    const auto aside = [&](int number) { return root / fmt::format("{}.{}", kDamagedFolderName, number); };
    int number = 1;
    while (IsTaken(aside(number))) ++number;
    RenameFile(folder, aside(number));
    Log::Warning("{} was no folder; it is kept as {}", folder.string(), aside(number).string());
  }
  MakeFolders(folder);
}

void DataFolder::MoveAside(const std::string& name, std::string_view what) {
  const fs::path aside = FreeDamagedPath(name);
  MakeDamagedFolder();
  MakeFolders(aside.parent_path());
  RenameFile(root / name, aside);
  Log::Warning("{} was in the way ({}); it is kept as {}", name, what, aside.string());
}

void DataFolder::MoveLinksAside(const std::string& name) {
  try {
    ClearWayFor(name);
  } catch (const StorageError& failure) {
    Log::Warning("A link in the data folder cannot be moved: {}", failure.what());
  }
}

void DataFolder::ClearWayFor(const std::string& name) {
  for (const std::string& folder : FoldersOf(name)) {
    if (IsTaken(root / folder) && !IsFolder(root / folder)) MoveAside(folder, "no folder");
  }
  if (IsFolder(root / name) || IsLink(root / name)) MoveAside(name, "no file of its own");
  const fs::path staged = fs::path(root / name) += ".staged";
  if (IsFolder(staged)) MoveAside(name + ".staged", "a folder");
}

bool DataFolder::Write(std::string_view name, std::string bytes) {
  unwritten[Normalised(name)] = std::make_shared<const std::string>(std::move(bytes));
  return CommitUnlessHeld();
}

bool DataFolder::Remove(std::string_view fileOrFolder) {
  const std::string target = Normalised(fileOrFolder);
  std::set<std::string> names{target}, backups;
  CollectFiles<fs::recursive_directory_iterator>(root, target, names);
  // And what only a backup holds, which would otherwise be read in the file's stead.
  CollectFiles<fs::recursive_directory_iterator>(root, BackupOf(target), backups);
  for (const std::string& backup : backups) names.insert(backup.substr(kBackupFolder.size()));
  for (const std::string& name : names) unwritten[name] = nullptr;
  for (auto& [name, bytes] : unwritten) {
    if (IsBelow(name, target)) bytes = nullptr;
  }
  return CommitUnlessHeld();
}

bool DataFolder::Append(std::string_view fileName, std::string_view bytes) {
  const std::string name = Normalised(fileName);
  const auto append = [&] {
    MakeFolders(PathOf(name).parent_path());
    AppendToFile(PathOf(name), bytes);
  };
  try {
    append();
    return true;
  } catch (const StorageError& failure) {
    if (failure.Reason() == std::errc::too_many_links) {
      try {
        MoveAside(name, "a file with another name elsewhere");
      } catch (const StorageError&) {
        return false;
      }
    } else if (!IsInTheWay(failure)) {
      return false;
    }
  }
  try {
    ClearWayFor(name);
    append();
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

bool DataFolder::CommitUnlessHeld() {
  if (openTransactions > 0 || unwritten.empty()) return true;
  // Said once already, when the file was found.
  if (!unreadable.empty()) return false;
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
    // Before anything is moved or written: a save that could not be put in place would stop every one after it.
    journal::CheckReplaceable(root, entries);
    for (const journal::Entry& entry : entries) {
      if (entry.bytes) ClearWayFor(entry.name);
    }
    journal::Begin(root, entries);
  } catch (const StorageError& failure) {
    if (failure.Reason() == std::errc::operation_not_permitted) {
      NoteUnreplaceable(failure.what());
      return false;
    }
    Log::Error("Saving failed, and the old files are kept: {}", failure.what());
    isSaveFailing = true;
    return false;
  }
  isSaveFailing = false;
  try {
    journal::Finish(root);
    unwritten.clear();
  } catch (const StorageError& failure) {
    if (failure.Reason() == std::errc::operation_not_permitted) NoteUnreplaceable(failure.what());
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
