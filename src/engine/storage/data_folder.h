#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

namespace tt {

/// A file saved by a newer version of the game, in a format that this one does not know. It is not damaged, and it is
/// not read either: it is left as it is, and the game plays on without saving, so that the newer version finds it
/// whole.
class NewerVersionError : public StorageError {
 public:
  using StorageError::StorageError;
};

/// The folder that holds everything the player has made. Files are named relative to it ("furnRoom/a.data").
///
/// The game may be switched off at any moment, so every change is all or nothing, and each file has a second copy
/// under "backup/". A file that does not hold what it should is kept under "damaged/", and its second copy takes its
/// place; so is whatever stands where the folder must put a file or a folder of its own, and a link, which is never
/// read through. A file that the system will not let the game read (a permission or a disk error), or replace (one made
/// immutable), is left where it is, and nothing is written for the rest of the run, so that it is there as it was once
/// the fault is put right. Main thread only.
class DataFolder {
 public:
  /// Where the data goes when the player names no folder: "tidetown" in the user's XDG data folder.
  static std::filesystem::path DefaultPath();
  /// Makes `path` the data folder, creating it if need be, and finishes or discards a save that was interrupted.
  /// Throws `StorageError`, with one line fit to show, when it is unusable or another copy of the game is using it.
  static void Open(const std::filesystem::path& path);
  /// Lets the folder go, after a last try at what could not be written so far.
  static void Close();
  /// The open folder. When none was opened (in unit tests) it is a fresh temporary one, removed at exit.
  static DataFolder& Get();

  ~DataFolder();

  const std::filesystem::path& Root() const { return root; }
  /// Where a file is on the disk. Like everything here, throws `StorageError` for a name that leaves the folder.
  std::filesystem::path PathOf(std::string_view name) const;

  /// A file that is missing while its backup is there counts as there: reading it takes the backup.
  bool Exists(std::string_view name) const;
  /// The names of the files directly in `folder`, each with the folder in front, sorted. As with `Exists`, a file that
  /// only its backup holds is among them.
  std::vector<std::string> List(std::string_view folder) const;

  /// Hands the file's bytes to `decode`, which throws when they are not what it expects. The file is then set aside
  /// and `decode` runs again on the second copy, which is also read when the file is missing; either is logged, and
  /// the file is written back at once. False when both copies are missing or no copy of it is any good. When `decode`
  /// throws `NewerVersionError`, neither copy is touched, and nothing is written for the rest of the run.
  bool Load(std::string_view name, const std::function<void(std::string_view bytes)>& decode);
  /// The bytes as they are, for a file whose content cannot be checked.
  std::optional<std::string> Read(std::string_view name);
  /// Keeps what the file holds now under "damaged/": for a reader that can use only a part of it.
  void KeepDamagedCopy(std::string_view name, std::string_view reason);
  /// The file's second copy, for the same reader. Nothing when it is missing or cannot be read.
  std::optional<std::string> ReadBackup(std::string_view name);
  /// For a reader whose files carry a checksum, called from its `decode`: weighs the copy that it was handed against
  /// the backup. After a finished save the two are the same, so any difference is damage to one of them. `holds` says
  /// whether the copy's checksum holds (nothing when it carries none, as files of older versions); `holdsOf` says the
  /// same of the backup's bytes, false when they cannot be read. A copy whose checksum holds is believed, and a backup
  /// unlike it is kept under "damaged/" before the next save replaces it. A copy whose checksum fails, beside a backup
  /// whose checksum holds, makes it throw, so that `Load` sets the copy aside and takes the backup. Otherwise it gives
  /// the backup's bytes when they differ, for the reader to mend from what it can tell, and nothing when they are the
  /// same or the copy is not on the disk yet (a save in memory that the disk refused has no backup to match).
  std::optional<std::string> WeighAgainstBackup(std::string_view name, std::string_view bytes,
                                                std::optional<bool> holds,
                                                const std::function<std::optional<bool>(std::string_view)>& holdsOf);

  /// Writes a file at once or, inside a `Transaction`, when that commits. When the disk refuses, the old file stays,
  /// the failure is logged and the result is false; the game goes on reading the new bytes, and they are written
  /// together with the next change.
  bool Write(std::string_view name, std::string bytes);
  /// Removes a file, or every file in a folder, on the same terms.
  bool Remove(std::string_view name);
  /// Adds to the end of a file at once, outside any transaction and without a second copy: for logs, which are only
  /// ever added to and may lose their last lines. False when the disk refused.
  bool Append(std::string_view name, std::string_view bytes);

  /// Whether what the game holds is not on the disk: the last save failed, or the game plays without saving.
  bool IsSaveFailing() const { return isSaveFailing || !unreadable.empty(); }

  /// Differs from before whenever what was written has been taken back or another folder opened; caches watch it.
  uint64_t Epoch() const { return epoch; }

 private:
  friend class Transaction;
  /// The new bytes of each file; null to remove it.
  using Changes = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

  enum class Found { Good, Missing, Damaged, Unreadable, Newer };

  DataFolder(std::filesystem::path root, bool isTemporary);
  Found LoadFromDisk(const std::string& name, const std::function<void(std::string_view)>& decode);
  /// The bytes of a file, or nothing when it is missing or cannot be read.
  std::optional<std::string> ReadOrNote(const std::string& name, const std::string& file);
  void NoteUnreadable(const std::string& name, std::string_view reason);
  /// A file that the system will not let the game replace stops every save, as one that it may not read does.
  void NoteUnreplaceable(std::string_view reason);
  /// Finishes the save that was interrupted, if any; false when it cannot be finished in this run.
  bool FinishInterruptedSave();
  std::filesystem::path FreeDamagedPath(std::string_view name) const;
  void SetAside(const std::string& name, std::string_view reason);
  /// False when no copy could be kept.
  bool KeepDamagedBackup(const std::string& name, std::string_view reason);
  /// Moves what stands where a file or a folder of the data folder must go into "damaged/". Throws `StorageError`.
  void ClearWayFor(const std::string& name);
  /// The same, for a file that was found to be a link, or to lie in one, when it was read.
  void MoveLinksAside(const std::string& name);
  void MoveAside(const std::string& name, std::string_view what);
  void MakeDamagedFolder();
  void ClearObstaclesOfOpening();
  bool CommitUnlessHeld();

  std::filesystem::path root;
  bool isTemporary;
  std::unique_ptr<File> lock;
  Changes unwritten;
  /// Damaged files that the disk would not let us move yet. They are not written over.
  std::set<std::string> awaitingAside;
  /// The first file that could not be read (or replaced), which stops every save.
  std::string unreadable;
  bool isSaveFailing = false;
  int openTransactions = 0;
  uint64_t epoch;
};

/// Makes everything written to the data folder during its life (through `DataFolder`, `KeyValueFile` or
/// `Preferences`) one change: after a crash or a full disk the next launch finds all of it or none of it.
///
///     Transaction save;
///     KeyValueFile::Open("SaveFile.es3").Set("common", records);
///     DataFolder::Get().Write("furnRoom/FurnRoomData0.data", Gzip(ToJson(room)));
///     save.Commit();
///
/// Reads see the new bytes at once. Ending without `Commit` takes the writes back. Transactions may nest; the
/// outermost one reaches the disk.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  /// False when the disk refused; see `DataFolder::Write`.
  bool Commit();

 private:
  std::weak_ptr<DataFolder> folder;
  DataFolder::Changes before;
};

}  // namespace tt
