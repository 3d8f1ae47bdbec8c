/*
 * Carries out a change to several files under one root so that an interruption leaves either the
 * old state or a journal to finish from. `Begin` stages the new bytes and then the journal, and
 * `Finish` replays the journal's lines; `Unfinished` reads the same lines without changing
 * anything. No state is kept in memory between calls: what is on the disk decides what happens
 * next. The flushes between the steps keep their order true after a power cut.
 */
#include "engine/storage/journal.h"

#include <set>
#include <sstream>

#include "engine/storage/files.h"

namespace tt::journal {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kJournalName = "journal";
constexpr std::string_view kStagedSuffix = ".staged";
constexpr std::string_view kWrite = "write ";
constexpr std::string_view kRemove = "remove ";

fs::path Staged(fs::path target) { return target += kStagedSuffix; }

void FlushFolders(const std::set<fs::path>& folders) {
  for (const fs::path& folder : folders) FlushFolder(folder);
}

/// The file that a journal line with this verb is about; empty for any other line.
fs::path Target(const fs::path& root, std::string_view line, std::string_view verb) {
  // A line with another verb, or a name that would leave the root, gives an empty path, which
  // `Targets` skips.
  if (!line.starts_with(verb) || !StaysInsideFolder(line.substr(verb.size()))) return {};
  return root / line.substr(verb.size());
}

void Stage(const fs::path& root, const std::vector<Entry>& entries) {
  std::string lines;
  std::set<fs::path> folders;
  for (const Entry& entry : entries) {
    lines.append(entry.bytes ? kWrite : kRemove).append(entry.name).push_back('\n');
    if (!entry.bytes) continue;
    const fs::path target = root / entry.name;
    MakeFolders(target.parent_path());
    // Found now, this fails the save; found after the journal, it would block every later one.
    std::error_code ignored;
    if (fs::is_directory(target, ignored)) throw StorageError(target.string() + " is a folder");
    WriteAndFlush(Staged(target), *entry.bytes);
    folders.insert(target.parent_path());
  }
  // The staged files must be durable before a journal can name them, because `Finish` takes a
  // missing staged file for one already renamed.
  FlushFolders(folders);
  WriteAndFlush(Staged(root / kJournalName), lines);
}

/// Each target that a journal's lines name, with whether it is written (or else removed).
std::vector<std::pair<fs::path, bool>> Targets(const fs::path& root, const std::string& text) {
  std::vector<std::pair<fs::path, bool>> targets;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (fs::path target = Target(root, line, kWrite); !target.empty()) targets.emplace_back(std::move(target), true);
    if (fs::path target = Target(root, line, kRemove); !target.empty()) targets.emplace_back(std::move(target), false);
  }
  return targets;
}

}  // namespace

void CheckReplaceable(const fs::path& root, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) tt::CheckReplaceable(root / entry.name);
}

// An earlier journal must be finished first: a failure here discards the staged files under the
// root, including those that such a journal still needs.
void Begin(const fs::path& root, const std::vector<Entry>& entries) {
  CheckReplaceable(root, entries);
  try {
    Stage(root, entries);
    RenameFile(Staged(root / kJournalName), root / kJournalName);
  } catch (const StorageError&) {
    DiscardStaged(root);
    throw;
  }
}

void Finish(const fs::path& root) {
  const std::optional<std::string> text = ReadFile(root / kJournalName);
  if (!text) return;
  // Makes the journal's own rename durable before the first target changes; otherwise a power cut
  // could leave some targets replaced and no journal to complete the rest.
  FlushFolder(root);
  std::set<fs::path> folders;
  std::error_code ignored;
  for (const auto& [target, isWritten] : Targets(root, *text)) {
    // No staged file means that an earlier run got past this rename, so a repeated run skips it.
    if (isWritten && fs::exists(Staged(target), ignored)) {
      RenameFile(Staged(target), target);
      folders.insert(target.parent_path());
    }
    if (!isWritten && fs::is_regular_file(target, ignored)) {
      RemovePath(target);
      folders.insert(target.parent_path());
    }
  }
  // The journal may go only after its renames and removals are durable, since nothing else could
  // repeat them.
  FlushFolders(folders);
  RemovePath(root / kJournalName);
  // A journal that came back after a power cut would adopt the next change's half-written files.
  FlushFolder(root);
}

// Written files that are already in place are left out, but removals are listed even when the file
// is gone. With "write a", "write b" and "remove c" in the journal and a already renamed, the
// result is b with its bytes and c with nothing.
std::vector<std::pair<std::string, std::optional<std::string>>> Unfinished(const fs::path& root) {
  std::vector<std::pair<std::string, std::optional<std::string>>> changes;
  const std::optional<std::string> text = ReadFile(root / kJournalName);
  if (!text) return changes;
  std::error_code ignored;
  for (const auto& [target, isWritten] : Targets(root, *text)) {
    const std::string name = target.lexically_relative(root).generic_string();
    if (!isWritten) {
      changes.emplace_back(name, std::nullopt);
    } else if (std::optional<std::string> bytes = ReadFile(Staged(target))) {
      changes.emplace_back(name, std::move(bytes));
    }
  }
  return changes;
}

std::vector<std::string> DiscardStaged(const fs::path& root) {
  std::vector<fs::path> staged;
  std::vector<std::string> folders;
  std::error_code error;
  fs::recursive_directory_iterator file(root, fs::directory_options::skip_permission_denied, error);
  for (; !error && file != fs::recursive_directory_iterator(); file.increment(error)) {
    if (file->path().extension() != kStagedSuffix) continue;
    // A link to a folder counts as a file here: the link is removed and what it points to stays. A
    // real folder is only reported, and not entered, so its contents stay too.
    if (file->is_directory(error) && !file->is_symlink(error)) {
      folders.push_back(file->path().lexically_relative(root).generic_string());
      file.disable_recursion_pending();
    } else {
      staged.push_back(file->path());
    }
  }
  // Removal waits until the walk is over, so that the iterator does not run over folders that are
  // changing. Failures are ignored.
  for (const fs::path& path : staged) fs::remove(path, error);
  return folders;
}

}  // namespace tt::journal
