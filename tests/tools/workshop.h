#pragma once

#include <string>

#include "support/support.h"

namespace tt {

struct ToolResult {
  bool succeeded = false;
  std::string output;  ///< Standard output and standard error.
};

/// A content folder of a test's own, and the real tools to run on it.
class Workshop {
 public:
  void Write(const std::string& path, std::string_view text) const;
  void Remove(const std::string& path) const;
  ToolResult Bake() const;
  /// Plays a script on the game's own content.
  ToolResult Drive(std::string_view script, const std::string& options = "") const;

  std::filesystem::path Folder() const { return folder.Path(); }
  std::filesystem::path Baked() const { return Folder() / "baked"; }

 private:
  ToolResult Run(const std::string& command) const;

  TempFolder folder;
  std::filesystem::path programs = ProgramFolder();
  static std::filesystem::path ProgramFolder();
};

}  // namespace tt
