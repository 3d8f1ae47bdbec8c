#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// How several files change as one. The new files are first written beside their targets and flushed. Then a journal
/// that lists them is renamed into place: that rename is the moment of the change. Last the files are renamed over
/// their targets and the journal is removed. Whoever finds a journal finishes its work; whoever finds staged files
/// without one throws them away. Private to the storage module.
namespace tt::journal {

struct Entry {
  std::string name;
  const std::string* bytes;  ///< Null to remove the file.
};

/// Throws `StorageError` (operation not permitted) when one of the entries could not be put in place: a journal that
/// cannot be finished would stop every later change, and the start of the next launch.
void CheckReplaceable(const std::filesystem::path& root, const std::vector<Entry>& entries);
/// Stages the entries and puts the journal in place, after `CheckReplaceable`. When it throws `StorageError`, nothing
/// has changed.
void Begin(const std::filesystem::path& root, const std::vector<Entry>& entries);
/// Carries out the journal, if there is one. Safe to repeat from any point.
void Finish(const std::filesystem::path& root);
/// What a journal that `Finish` could not carry out has still to change, by name: the new bytes, or nothing for a
/// removal. Empty when there is no journal.
std::vector<std::pair<std::string, std::optional<std::string>>> Unfinished(const std::filesystem::path& root);
/// Removes what a change that never reached its journal left behind. Gives the names of the folders that bear a
/// staged file's name: not of this module's making, they are left for the caller to move out of the way.
std::vector<std::string> DiscardStaged(const std::filesystem::path& root);

}  // namespace tt::journal
