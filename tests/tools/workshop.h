#pragma once

#include <map>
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
  /// Runs a command line in the folder, whose first word is one of the programs built beside the tests.
  ToolResult RunTool(const std::string& command) const;

  std::filesystem::path Folder() const { return folder.Path(); }
  std::filesystem::path Baked() const { return Folder() / "baked"; }

 private:
  TempFolder folder;
  std::filesystem::path programs = ProgramFolder();
  static std::filesystem::path ProgramFolder();
};

/// A few source files, baked. For as long as it lives, assets are loaded from the result.
class BakedContent {
 public:
  /// Texts by path.
  explicit BakedContent(const std::map<std::string, std::string>& sources);
  ~BakedContent();

  /// What the bake refused, a line each; empty when all is well.
  std::string Mistakes() const { return result.succeeded ? "" : result.output + "(failed)\n"; }
  /// The load path for a source's. Each BakedContent has a folder of its own, since atlases stay loaded.
  std::string PathOf(const std::string& name) const { return folder + "/" + name; }

 private:
  Workshop workshop;
  std::string folder;
  std::string formerRoot;
  ToolResult result;
};

}  // namespace tt
