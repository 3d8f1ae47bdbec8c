/*
 * Checks that a save survives kills, full disks, damaged files, links and wrong permissions
 * without loss. A save is a numbered generation spread over several files and one removal, and
 * reading it back checks that all parts agree on the number. Faults come from a hook called before
 * each storage step, which can throw or kill a forked process, or from files changed behind the
 * folder's back. Reopening the folder stands for the next launch of the game, where recovery
 * happens. Each test starts from a saved generation 1.
 */
#include "engine/storage/data_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/gzip.h"
#include "engine/storage/key_value_file.h"
#include "support/support.h"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr char kSaveFile[] = "save.json";
constexpr char kRoomFile[] = "rooms/0.data";
constexpr char kMarker[] = "only-in-generation-1";

/// A save as the game makes one: two keys of one file, a second file, a packed one in a folder, and a removal.
bool SaveGeneration(int generation) {
  // The writes below belong to this transaction and go out together at Commit, whose result tells
  // whether they were saved.
  Transaction save;
  KeyValueFile::Open(kSaveFile).Set("place", generation);
  KeyValueFile::Open(kSaveFile).Set("common", generation);
  KeyValueFile::Open("characters.json").Set("list", std::vector{generation});
  DataFolder::Get().Write(kRoomFile, Gzip(std::to_string(generation)));
  // The marker exists in generation 1 alone, so that going to generation 2 includes a removal,
  // which must succeed or fail with the rest.
  if (generation == 1) DataFolder::Get().Write(kMarker, "");
  if (generation != 1) DataFolder::Get().Remove(kMarker);
  return save.Commit();
}

/// The generation that every file agrees on.
int StoredGeneration() {
  // A missing key counts as generation 0, which no test saves.
  const int generation = KeyValueFile::Open(kSaveFile).Get<int>("place").value_or(0);
  EXPECT_EQ(KeyValueFile::Open(kSaveFile).Get<int>("common"), generation);
  EXPECT_EQ(KeyValueFile::Open("characters.json").Get<std::vector<int>>("list"), std::vector{generation});
  // Stays empty when nothing is loaded, and the comparison below then fails.
  std::string room;
  DataFolder::Get().Load(kRoomFile, [&](std::string_view bytes) { room = Gunzip(bytes); });
  EXPECT_EQ(room, std::to_string(generation));
  EXPECT_EQ(DataFolder::Get().Exists(kMarker), generation == 1);
  return generation;
}

/// The text with its first `from` made `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  // Were the text not found, the "damage" would change nothing and the test would pass for the
  // wrong reason.
  EXPECT_NE(at, std::string::npos) << from << " is not in " << text;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class DataFolderTest : public testing::Test {
 protected:
  void SetUp() override { StartAfresh(); }
  void TearDown() override {
    // The hook goes first, so that closing the folder does not run into the test's fault.
    SetStorageFaultHook({});
    DataFolder::Close();
  }

  void StartAfresh() {
    // The folder is closed before its files are deleted, and the new one has generation 1 both in
    // its files and in their backups.
    DataFolder::Close();
    fs::remove_all(root);
    Relaunch();
    SaveGeneration(1);
  }
  void Relaunch() { DataFolder::Open(root); }

  /// Runs `work` in a process that is killed just before that storage step. False when it got to its end first.
  bool KilledAtStep(int step, const std::function<void()>& work) {
    // Closed before the fork, so that the child opens the folder itself and shares neither an open
    // file nor the lock with the test.
    DataFolder::Close();
    const pid_t child = fork();
    if (child == 0) {
      // Set before the launch, so the steps of recovery are counted as well as those of the work.
      // Step 0 kills before the first of them.
      SetStorageFaultHook([&](std::string_view, const fs::path&) {
        // This signal cannot be caught: no destructor runs and no buffer is flushed, as in a real
        // crash.
        if (step-- == 0) raise(SIGKILL);
      });
      Relaunch();
      work();
      // Leaves without running the test program's own exit handlers and destructors in the copy.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // True for a death by that signal alone, so a loop over growing step numbers ends once the
    // work gets through.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  /// Runs `work` in a process of a user whom mode 000 keeps out, as it keeps out all but root, and gives what it
  /// returned. The folder is handed to that user first.
  int AsAnOrdinaryUser(const std::function<int()>& work) {
    DataFolder::Close();
    const pid_t child = fork();
    if (child == 0) {
      // An ordinary user is kept out by the mode already; root has to step down first.
      if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
          // Changes a link itself and not the file it leads to.
          lchown(entry.path().c_str(), kNobody, kNobody);
        }
        // The iteration leaves out the top folder, so it is handed over here. The group must
        // change before the user, since a process that has given up root may no longer change its
        // group.
        if (chown(temp.Path().c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
          _exit(99);
      }
      // The result travels as an exit status, so it must fit in one byte. The tests use small
      // numbers, which 99 and -1 do not collide with.
      _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  /// The mode of everything in the data folder that is not as it should be, with its path.
  std::vector<std::string> OpenToOthers() const {
    std::vector<std::string> found;
    const auto check = [&](const fs::path& path, fs::perms wanted) {
      // Looks at an entry itself, without following links. Folders should be open to their owner
      // only, and files readable and writable by the owner only.
      const fs::perms mode = fs::symlink_status(path).permissions();
      if (mode != wanted) found.push_back(fmt::format("{} {:o}", path.string(), static_cast<int>(mode)));
    };
    check(root, fs::perms::owner_all);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      check(entry.path(), entry.is_directory() ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    return found;
  }

  static constexpr uid_t kNobody = 65534;

  static void FillDiskAtStep(int step) {
    SetStorageFaultHook([step](std::string_view, const fs::path&) mutable {
      // Fails at this step and at all later ones, as a full disk stays full. The lambda is mutable
      // because it counts down its own copy.
      if (step-- <= 0) throw StorageError("no space left");
    });
  }

  TempFolder temp;
  // Must be declared after the temporary folder, from which it is derived.
  const fs::path root = temp.Path() / "data";
};

TEST_F(DataFolderTest, AProcessKilledAtAnyStepOfASaveLeavesTheOldStateOrTheNew) {
  std::vector<int> found;
  // Each round kills the save one step later, and the loop ends with the first process that
  // finishes.
  for (int step = 0; KilledAtStep(step, [] { SaveGeneration(2); }); ++step) {
    SCOPED_TRACE(step);
    // The launches that follow are cut short too, each a step later, until one gets through its recovery.
    for (int recoveryStep = 0; KilledAtStep(recoveryStep, [] {});) ++recoveryStep;
    Relaunch();
    found.push_back(StoredGeneration());
    // An interrupted save is no damage: recovery must not set any file aside, and the listing
    // below must show no leftovers of it.
    EXPECT_FALSE(fs::exists(root / "damaged"));
    EXPECT_THAT(DataFolder::Get().List("rooms"), ElementsAre(kRoomFile));
    StartAfresh();
  }
  // Proves that the hook was reached many times; with no steps at all the loop would have checked
  // nothing.
  ASSERT_GT(found.size(), 20u);
  EXPECT_EQ(found.front(), 1);
  EXPECT_EQ(found.back(), 2);
  // There is a single point at which the save becomes valid: kills before it give 1, kills after
  // it give 2, and the results do not go back.
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

TEST_F(DataFolderTest, ADiskThatFillsAtAnyStepIsReportedTruthfully) {
  const ExpectedError failure("Saving failed");
  int stepCount = 0;
  // A first save without faults counts the steps, so that the loop below can fail at each one in
  // turn.
  SetStorageFaultHook([&](std::string_view, const fs::path&) { ++stepCount; });
  SaveGeneration(2);
  SetStorageFaultHook({});
  for (int step = 0; step < stepCount; ++step) {
    SCOPED_TRACE(step);
    StartAfresh();
    FillDiskAtStep(step);
    const int failuresBefore = failure.Count();
    const bool isSaved = SaveGeneration(2);
    // An error is logged exactly when the save returns false.
    EXPECT_EQ(failure.Count() == failuresBefore, isSaved);
    EXPECT_EQ(StoredGeneration(), 2) << "the running game goes on with what it wrote";
    // Closed while the disk is still full, so that closing cannot complete the save after it was
    // reported as failed.
    DataFolder::Close();
    SetStorageFaultHook({});
    Relaunch();
    EXPECT_EQ(StoredGeneration(), isSaved ? 2 : 1);
  }
}

TEST_F(DataFolderTest, AFailedSaveGoesOutWholeWithTheNextWrite) {
  const ExpectedError failure("Saving failed");
  FillDiskAtStep(0);
  EXPECT_FALSE(SaveGeneration(2));
  SetStorageFaultHook({});
  // One small write to one file takes the whole failed save with it, which the room file, read
  // straight from disk, shows.
  EXPECT_TRUE(KeyValueFile::Open(kSaveFile).Set("settings", true));
  EXPECT_EQ(Gunzip(*ReadFile(root / kRoomFile)), "2");
}

TEST_F(DataFolderTest, AnAbandonedTransactionIsTakenBackEvenAfterAnInnerCommit) {
  {
    const Transaction abandoned;
    // Its own commit succeeds, but within an outer transaction that does not yet put anything on
    // disk for good.
    SaveGeneration(2);
    EXPECT_EQ(StoredGeneration(), 2);
  }
  // A later write to the same file must not carry the abandoned values out with it.
  KeyValueFile::Open(kSaveFile).Set("settings", true);
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 1);
}

TEST_F(DataFolderTest, ADamagedFileIsKeptAsideAndItsBackupUsed) {
  for (const std::string name : {kSaveFile, kRoomFile}) {
    const std::string whole = *ReadFile(root / name);
    // These run from empty, cut off and binary content to well-formed JSON of a wrong shape,
    // version or type. The length of 10 keeps the zero byte, at which a plain string literal would
    // end.
    const std::string damages[] = {"",
                                   whole.substr(0, whole.size() - 4),
                                   std::string("\x1f\x8b\0\xff noise", 10),
                                   "[1, 2]",
                                   R"({"formatVersion": 1, "values": 7})",
                                   R"({"formatVersion": 0, "values": {"place": 9}})",
                                   R"({"formatVersion": 1, "values": {"place": "text", "common": 1}})"};
    // Files set aside are numbered from 1 for each name. The folder is not made anew between
    // damages, so the numbers run on: save.json.1, save.json.2.
    int number = 0;
    for (const std::string& damage : damages) {
      SCOPED_TRACE(name + ": " + damage);
      WriteAndFlush(root / name, damage);
      Relaunch();
      EXPECT_EQ(StoredGeneration(), 1);
      EXPECT_EQ(ReadFile(root / "damaged" / fmt::format("{}.{}", name, ++number)), damage);
      // The file is also written again from its backup, so the next damage starts from a whole
      // pair.
      EXPECT_EQ(ReadFile(root / name), whole);
    }
  }
}

TEST_F(DataFolderTest, AFileOfKeysThatReadsWellButIsUnlikeItsWholeBackupIsDamage) {
  const std::string whole = *ReadFile(root / kSaveFile);
  // Most of these leave a file that parses. Turning "1" into "3" changes a single bit and gives a
  // valid number, so reading alone would not notice it.
  const struct {
    const char* what;
    std::function<void()> damage;
  } damages[] = {
      {"missing", [&] { fs::remove(root / kSaveFile); }},
      {"in the way",
       [&] {
         fs::remove(root / kSaveFile);
         fs::create_directories(root / kSaveFile / "inside");
       }},
      {"of another kind",
       [&] { fs::copy_file(root / "characters.json", root / kSaveFile, fs::copy_options::overwrite_existing); }},
      {"one bit turned", [&] { WriteAndFlush(root / kSaveFile, Replaced(whole, "\"place\": 1", "\"place\": 3")); }},
      {"a key emptied", [&] { WriteAndFlush(root / kSaveFile, Replaced(whole, "\"place\": 1", "\"place\": {}")); }},
      {"a key nulled", [&] { WriteAndFlush(root / kSaveFile, Replaced(whole, "\"place\": 1", "\"place\": null")); }},
      {"a key removed", [&] { WriteAndFlush(root / kSaveFile, Replaced(whole, "\"common\": 1,\n", "")); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    StartAfresh();
    DataFolder::Close();
    damage();
    // Empty when the file is missing or a folder stands in its place, as there is then no text to
    // look for among the damaged files.
    const std::optional<std::string> damaged =
        fs::is_regular_file(root / kSaveFile) ? ReadFile(root / kSaveFile) : std::nullopt;
    std::vector<std::string> warnings;
    // Must be listening before the relaunch, since the warning may come during the launch or at
    // the first read.
    const Log::Listener listener([&](Log::Level level, std::string_view text) {
      if (level == Log::Level::Warning && text.find(kSaveFile) != std::string_view::npos) warnings.emplace_back(text);
    });
    Relaunch();
    EXPECT_EQ(StoredGeneration(), 1);
    EXPECT_EQ(ReadFile(root / kSaveFile), whole);
    EXPECT_FALSE(warnings.empty()) << "unlogged";
    if (damaged) EXPECT_EQ(ReadFile(root / "damaged" / fmt::format("{}.1", kSaveFile)), damaged);
  }
}

TEST_F(DataFolderTest, ADamagedBackupIsKeptAsideAndMendedFromItsFile) {
  // The second damage is still valid JSON with another number, so the backup must be recognised as
  // the wrong copy of the two.
  for (const std::string& damage :
       {std::string("noise"), Replaced(*ReadFile(root / kSaveFile), "\"place\": 1", "\"place\": 3")}) {
    SCOPED_TRACE(damage);
    StartAfresh();
    WriteAndFlush(root / "backup" / kSaveFile, damage);
    // The first launch mends the backup. The second must find nothing wrong, or a further copy
    // would pile up at each start.
    for (int launch = 0; launch < 2; ++launch) {
      Relaunch();
      EXPECT_EQ(StoredGeneration(), 1);
    }
    EXPECT_EQ(ReadFile(root / "backup" / kSaveFile), ReadFile(root / kSaveFile));
    EXPECT_EQ(ReadFile(root / "damaged/backup" / fmt::format("{}.1", kSaveFile)), damage);
    EXPECT_FALSE(fs::exists(root / "damaged/backup" / fmt::format("{}.2", kSaveFile))) << "kept at every start";
  }
}

TEST_F(DataFolderTest, AFileOfKeysOfAnOlderVersionIsReadAsItIsAndWrittenAgainWithAChecksum) {
  // As the version before checksums wrote it, in both copies.
  const std::string older = "{\"formatVersion\": 1, \"values\": {\n\"common\": 1,\n\"place\": 1\n}}\n";
  const std::string whole = *ReadFile(root / kSaveFile);
  // If both formats were equal, the test would show nothing about the older one.
  ASSERT_NE(older, whole);
  for (const fs::path& copy : {root / kSaveFile, root / "backup" / kSaveFile}) WriteAndFlush(copy, older);
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 1);
  EXPECT_EQ(ReadFile(root / kSaveFile), whole);
  EXPECT_EQ(ReadFile(root / "backup" / kSaveFile), whole);
  // A file that lacks a checksum is old, not damaged, so it is not set aside.
  EXPECT_FALSE(fs::exists(root / "damaged"));
  // Without a checksum to tell, a key that one copy has lost is still seen.
  WriteAndFlush(root / kSaveFile, Replaced(older, "\"place\": 1", "\"place\": null"));
  WriteAndFlush(root / "backup" / kSaveFile, older);
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 1);
  EXPECT_TRUE(fs::exists(root / "damaged" / fmt::format("{}.1", kSaveFile)));
}

TEST_F(DataFolderTest, AFileOfANewerVersionIsLeftAsItIsAndNothingIsSaved) {
  const std::string newer = R"({"formatVersion": 2, "kind": "save.json", "values": {"place": {"in": "a new way"}}})";
  for (const fs::path& copy : {root / kSaveFile, root / "backup" / kSaveFile}) WriteAndFlush(copy, newer);
  Relaunch();
  // Values of a newer version are not guessed at: the game sees no save, and it refuses to write,
  // so the newer files cannot be lost.
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Has("place"));
  EXPECT_TRUE(DataFolder::Get().IsSaveFailing());
  EXPECT_FALSE(SaveGeneration(2));
  // Closing comes before the comparison, so that a write made at closing would be seen too.
  DataFolder::Close();
  EXPECT_EQ(ReadFile(root / kSaveFile), newer);
  EXPECT_EQ(ReadFile(root / "backup" / kSaveFile), newer);
  EXPECT_FALSE(fs::exists(root / "damaged"));
}

TEST_F(DataFolderTest, AFileOfKeysLargerThanPlayCanMakeIsKeptAsideAndItsBackupUsed) {
  {
    // Well formed, and only a little too large.
    std::ofstream file(root / kSaveFile, std::ios::binary | std::ios::trunc);
    file << R"({"formatVersion": 1, "values": {"place": 2, "common": 2)";
    const std::string spaces(size_t{1} << 20, ' ');
    // Spaces before the closing braces are valid JSON, so the size is the one thing wrong with the
    // file. It holds generation 2, so reading it by mistake would show.
    for (size_t written = 0; written <= KeyValueFile::kMaxFileSize; written += spaces.size()) file << spaces;
    file << "}}";
  }
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 1);
  EXPECT_TRUE(fs::exists(root / "damaged" / fmt::format("{}.1", kSaveFile)));
}

TEST_F(DataFolderTest, AProcessKilledWhileItMendsAFileLosesNothing) {
  const std::string whole = *ReadFile(root / kSaveFile);
  const std::function<void()> damages[] = {
      [&] { WriteAndFlush(root / kSaveFile, "noise"); },
      [&] { fs::remove(root / kSaveFile); },
      [&] { WriteAndFlush(root / kSaveFile, Replaced(whole, "\"place\": 1", "\"place\": 3")); },
      [&] { WriteAndFlush(root / "backup" / kSaveFile, "noise"); },
  };
  for (size_t number = 0; number < std::size(damages); ++number) {
    // The comma repeats the damage before each run, as the folder is made anew in between. The
    // process is killed a step later each time, until one reads everything to the end.
    for (int step = 0; damages[number](), KilledAtStep(step, StoredGeneration); ++step) {
      Relaunch();
      EXPECT_EQ(StoredGeneration(), 1) << number << " at step " << step;
      StartAfresh();
    }
  }
}

TEST_F(DataFolderTest, WithBothCopiesDamagedTheGameStartsAnewAndLosesNeither) {
  WriteAndFlush(root / kSaveFile, "first");
  WriteAndFlush(root / "backup" / kSaveFile, "second");
  Relaunch();
  const ExpectedError stuck("or set aside"), refused("must not be lost");
  // Fails only steps that touch the folder for damaged files, so for now the two bad copies cannot
  // be kept.
  SetStorageFaultHook([](std::string_view, const fs::path& path) {
    if (path.string().find("damaged") != std::string::npos) throw StorageError("no space left");
  });
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Has("place"));
  // Writing now would destroy the only trace of the old save, so it is refused until the copies
  // can be moved.
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Set("place", 3));
  SetStorageFaultHook({});
  EXPECT_TRUE(KeyValueFile::Open(kSaveFile).Set("place", 3));
  // Both copies are kept, under names that tell the file from its backup.
  EXPECT_EQ(ReadFile(root / "damaged/save.json.1"), "first");
  EXPECT_EQ(ReadFile(root / "damaged/backup/save.json.1"), "second");
}

TEST_F(DataFolderTest, ARemovedFolderDoesNotComeBackFromItsBackup) {
  for (const bool isFileLost : {false, true}) {
    SCOPED_TRACE(isFileLost ? "with a file that only its backup holds" : "whole");
    StartAfresh();
    if (isFileLost) fs::remove(root / kRoomFile);
    // Files are listed even if only their backup is left, so the folder looks the same in both
    // rounds.
    EXPECT_THAT(DataFolder::Get().List("rooms"), ElementsAre(kRoomFile));
    DataFolder::Get().Remove("rooms");
    Relaunch();
    EXPECT_EQ(DataFolder::Get().Read(kRoomFile), std::nullopt);
    // The removal has to reach the backup as well, or the next launch would restore the file from
    // it.
    EXPECT_FALSE(fs::exists(root / "backup" / kRoomFile));
  }
}

TEST_F(DataFolderTest, RefusesASecondGameAndNamesThatLeaveTheFolder) {
  // The names lead upwards, start at the root, climb out after going down, or are empty.
  for (const char* name : {"../out", "/etc/passwd", "a/../../out", ""}) {
    EXPECT_THROW(DataFolder::Get().Write(name, "x"), StorageError) << name;
  }
  DataFolder::Close();
  File otherGame(root, File::Mode::Read);
  ASSERT_TRUE(otherGame.TryLock());
  EXPECT_THAT([&] { Relaunch(); }, testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
}

TEST_F(DataFolderTest, WhatItWritesIsTheUsersAlone) {
  DataFolder::Get().Append("logs/output_1.log", "a line\n");
  EXPECT_THAT(OpenToOthers(), ElementsAre());
  // A folder that an older version left open to all holds the age form's birthday too.
  DataFolder::Close();
  fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  Relaunch();
  EXPECT_THAT(OpenToOthers(), ElementsAre());
  // And so do the folders made on the way to a new one, whatever the umask says.
  DataFolder::Close();
  // With a umask of 0 the system takes nothing away from the mode asked for, so a private folder
  // has to be asked for as such. The umask belongs to the whole process and is put back at once.
  const mode_t umaskBefore = umask(0);
  DataFolder::Open(temp.Path() / "new/place/data");
  umask(umaskBefore);
  for (const fs::path& folder : {temp.Path() / "new", temp.Path() / "new/place"}) {
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
  }
}

TEST_F(DataFolderTest, ALinkInTheFolderIsNeverFollowed) {
  const fs::path elsewhere = temp.Path() / "elsewhere";
  WriteFileAtomically(elsewhere / "system.conf", "system");
  // The links are put in place while the folder is closed, as a running game would already have
  // its own folders there.
  DataFolder::Close();
  fs::remove_all(root / "backup");
  fs::create_directory_symlink(elsewhere, root / "backup");
  fs::create_directory_symlink(elsewhere, root / "logs");
  fs::create_symlink(elsewhere / "system.conf", root / "analytics.log");
  // A second name of the file: nothing in the folder shows where the first is.
  fs::create_hard_link(elsewhere / "system.conf", root / "other.log");
  Relaunch();
  EXPECT_TRUE(DataFolder::Get().Append("analytics.log", "event\n"));
  EXPECT_TRUE(DataFolder::Get().Append("other.log", "event\n"));
  EXPECT_TRUE(DataFolder::Get().Append("logs/output_1.log", "line\n"));
  EXPECT_TRUE(SaveGeneration(2));
  EXPECT_TRUE(KeyValueFile::Open(kSaveFile).Set("settings", true));

  std::vector<std::string> there;
  for (const auto& entry : fs::recursive_directory_iterator(elsewhere)) there.push_back(entry.path().filename());
  // Nothing was added beyond the links, and the file there still has its old text, so no write
  // went through either name.
  EXPECT_THAT(there, ElementsAre("system.conf"));
  EXPECT_EQ(ReadFile(elsewhere / "system.conf"), "system");
  // Each link is kept aside, and the folder's own files and folders take its place.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(root / "backup")));
  EXPECT_EQ(ReadFile(root / "analytics.log"), "event\n");
  EXPECT_EQ(ReadFile(root / "other.log"), "event\n");
  EXPECT_EQ(ReadFile(root / "logs/output_1.log"), "line\n");
  EXPECT_TRUE(fs::is_symlink(root / "damaged/analytics.log.1"));
  // The save made with the links set aside must still be found by the next launch.
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 2);
}

TEST_F(DataFolderTest, ALinkInTheFolderIsNeverReadThrough) {
  const fs::path elsewhere = temp.Path() / "elsewhere";
  // Generation 7 is not saved by any test, so reading through a link would show at once.
  const std::string otherSave = R"({"formatVersion": 1, "values": {"place": 7, "common": 7}})";
  WriteFileAtomically(elsewhere / kSaveFile, otherSave);
  WriteFileAtomically(elsewhere / "0.data", Gzip("7"));
  const std::function<void()> links[] = {
      [&] { fs::create_symlink(elsewhere / kSaveFile, root / kSaveFile); },
      [&] { fs::create_symlink(elsewhere / "0.data", root / kRoomFile); },
      [&] { fs::create_directory_symlink(elsewhere, root / "rooms"); },
  };
  for (size_t number = 0; number < std::size(links); ++number) {
    SCOPED_TRACE(number);
    StartAfresh();
    DataFolder::Close();
    // Clears the place for the link: the save file for 0, the room file for 1, the whole folder
    // for 2.
    fs::remove_all(root / (number == 2 ? "rooms" : number == 1 ? kRoomFile : kSaveFile));
    links[number]();
    Relaunch();
    EXPECT_EQ(StoredGeneration(), 1) << "the link is taken for a damaged file, and the backup read";
    EXPECT_EQ(ReadFile(elsewhere / kSaveFile), otherSave);
    // A second launch shows that the repair lasted and that the link was not read later on.
    Relaunch();
    EXPECT_EQ(StoredGeneration(), 1);
  }
  // With the main file damaged, a backup that is a link is no save either.
  StartAfresh();
  DataFolder::Close();
  WriteAndFlush(root / kSaveFile, "noise");
  fs::remove(root / "backup" / kSaveFile);
  fs::create_symlink(elsewhere / kSaveFile, root / "backup" / kSaveFile);
  Relaunch();
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Has("place"));
  // Having no usable copy makes the game start anew, but it does not stop it from saving.
  EXPECT_FALSE(DataFolder::Get().IsSaveFailing());
  // Nor is a folder that is a link listed: only what its backup holds, and not the other save that it leads to.
  fs::remove_all(root / "rooms");
  fs::create_directory_symlink(elsewhere, root / "rooms");
  EXPECT_THAT(DataFolder::Get().List("rooms"), ElementsAre(kRoomFile));
}

TEST_F(DataFolderTest, AFileThatCannotBeReplacedStopsEverySaveBeforeAnythingIsWritten) {
  const std::string before = *ReadFile(root / kSaveFile);
  const Immutable fixed(root / kRoomFile);
  // Without the privilege to set the flag the file can be replaced, and the expectations below
  // would not apply.
  if (!fixed.IsSet()) GTEST_SKIP() << "only a privileged user may make a file immutable here";
  EXPECT_FALSE(SaveGeneration(2));
  EXPECT_TRUE(DataFolder::Get().IsSaveFailing());
  EXPECT_EQ(StoredGeneration(), 2) << "the running game goes on with what it wrote";
  // This write does not touch the fixed file, yet it is refused too: the failed save must go out
  // first, whole.
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Set("settings", true));
  EXPECT_EQ(ReadFile(root / kSaveFile), before);
  std::vector<std::string> leftBehind;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Neither prepared files nor a journal may remain, since a later launch could take them for a
    // save to finish.
    if (entry.path().extension() == ".staged" || entry.path().filename() == "journal") {
      leftBehind.push_back(entry.path());
    }
  }
  EXPECT_THAT(leftBehind, ElementsAre());
  Relaunch();
  EXPECT_EQ(StoredGeneration(), 1);
}

TEST_F(DataFolderTest, ASaveThatCannotBeFinishedIsReadFromItsJournalAndTheGameStarts) {
  // As the system refuses to rename over a file that has been made immutable.
  SetStorageFaultHook([&](std::string_view step, const fs::path& path) {
    if (step == "rename" && path == root / kRoomFile) {
      throw StorageError("cannot replace " + path.string(), make_error_code(std::errc::operation_not_permitted));
    }
  });
  SaveGeneration(2);
  Relaunch();
  // The room file on disk is still the old one; its new content is read from the journal.
  EXPECT_EQ(StoredGeneration(), 2);
  EXPECT_TRUE(DataFolder::Get().IsSaveFailing());
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Set("settings", true));
  SetStorageFaultHook({});
  // Without the fault, the launch finishes the save and drops the journal. The setting refused in
  // between must not turn up.
  Relaunch();
  EXPECT_FALSE(DataFolder::Get().IsSaveFailing());
  EXPECT_EQ(StoredGeneration(), 2);
  EXPECT_FALSE(KeyValueFile::Open(kSaveFile).Has("settings"));
  EXPECT_FALSE(fs::exists(root / "journal"));
}

TEST_F(DataFolderTest, AFileThatCannotBeReadIsLeftAloneAndNothingIsSavedOverIt) {
  const std::string file = *ReadFile(root / kSaveFile), backup = *ReadFile(root / "backup" / kSaveFile);
  // Both copies are closed to reading, so there is no backup to fall back on and no way to tell
  // whether they are whole.
  for (const fs::path& path : {root / kSaveFile, root / "backup" / kSaveFile}) fs::permissions(path, fs::perms::none);
  const int outcome = AsAnOrdinaryUser([this] {
    int lines = 0;
    const Log::Listener listener(
        [&](Log::Level, std::string_view text) { lines += text.find("cannot be read") != std::string_view::npos; });
    Relaunch();
    const bool isSeenAsNew = !KeyValueFile::Open(kSaveFile).Has("place");
    const bool isRefused = !SaveGeneration(2) && DataFolder::Get().IsSaveFailing();
    DataFolder::Close();
    // Expectations that fail in a child process would not reach the test, so each finding is one
    // bit of the exit status: 6 would mean that it was saved (2) and not said exactly once (4).
    return (isSeenAsNew ? 0 : 1) | (isRefused ? 0 : 2) | (lines == 1 ? 0 : 4) | (fs::exists(root / "damaged") ? 8 : 0);
  });
  EXPECT_EQ(outcome, 0) << "1: read as it was, 2: saved, 4: not said once, 8: moved";
  EXPECT_EQ(ReadFile(root / kSaveFile), file);
  EXPECT_EQ(ReadFile(root / "backup" / kSaveFile), backup);
  // The save was refused as a whole, so the room file, which could have been written, is unchanged
  // as well.
  EXPECT_EQ(Gunzip(*ReadFile(root / kRoomFile)), "1");
}

TEST_F(DataFolderTest, WhatStandsInTheWayOfTheFolderIsMovedAside) {
  // Each case puts a file where a folder is needed, or a folder where a file is needed: the folder
  // for damaged files, the journal, a prepared file, a room file and the rooms folder.
  const std::function<void()> obstacles[] = {
      [&] {
        WriteAndFlush(root / "damaged", "a plain file");
        WriteAndFlush(root / kSaveFile, "noise");
      },
      [&] { WriteFileAtomically(root / "journal" / "notes", "a folder"); },
      [&] { WriteFileAtomically(root / (std::string(kSaveFile) + ".staged") / "notes", "a folder"); },
      [&] {
        fs::remove(root / kRoomFile);
        WriteFileAtomically(root / kRoomFile / "notes", "a folder");
      },
      [&] {
        fs::remove_all(root / "rooms");
        WriteAndFlush(root / "rooms", "a plain file");
      },
  };
  for (size_t number = 0; number < std::size(obstacles); ++number) {
    SCOPED_TRACE(number);
    StartAfresh();
    DataFolder::Close();
    obstacles[number]();
    Relaunch();
    EXPECT_TRUE(SaveGeneration(2));
    Relaunch();
    EXPECT_EQ(StoredGeneration(), 2);
    EXPECT_FALSE(DataFolder::Get().IsSaveFailing());
    bool isKept = false;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      // What stood in the way may be moved anywhere in the folder, so it is looked for by its text
      // and not by its name.
      isKept |=
          entry.is_regular_file() && (ReadFile(entry.path()) == "a plain file" || ReadFile(entry.path()) == "a folder");
    }
    EXPECT_TRUE(isKept);
  }
}

TEST(Gzip, RefusesWhatWouldUnpackBeyondTheLimit) {
  const std::string large(100'000, 'x');
  EXPECT_EQ(Gunzip(Gzip(large)), large);
  // The limit is on the unpacked size. The repeated letter packs into far fewer than 50,000 bytes,
  // so the packed size alone would not give it away.
  EXPECT_THROW(Gunzip(Gzip(large), 50'000), StorageError);
}

}  // namespace
}  // namespace tt
