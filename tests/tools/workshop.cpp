/*
 * Runs the built tools through the shell in a temporary folder, and keeps the asset root on the
 * baked result while a BakedContent lives. Sources are written first, then baked, and only then
 * does the root move.
 */
#include "tools/workshop.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace tt {

std::filesystem::path Workshop::ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void Workshop::Write(const std::string& path, std::string_view text) const {
  WriteFileAtomically(Folder() / "content" / path, text);
}

void Workshop::Remove(const std::string& path) const { RemovePath(Folder() / "content" / path); }

ToolResult Workshop::Bake() const { return RunTool("tidetown-bake content baked --cache cache"); }

ToolResult Workshop::Drive(std::string_view script, const std::string& options) const {
  WriteFileAtomically(Folder() / "script", script);
  return RunTool(fmt::format("tidetown-drive {} script", options));
}

ToolResult Workshop::RunTool(const std::string& command) const {
  // The command stays outside the quotes so that the shell splits its arguments; each run
  // overwrites the last one's output.
  const std::string line =
      fmt::format("cd '{}' && '{}'/{} >output 2>&1", Folder().string(), programs.string(), command);
  const bool succeeded = std::system(line.c_str()) == 0;
  return {succeeded, ReadFile(Folder() / "output").value_or("")};
}

BakedContent::BakedContent(const std::map<std::string, std::string>& sources) : formerRoot(Assets::Root()) {
  static int count = 0;
  folder = fmt::format("sample{}", count++);
  for (const auto& [path, text] : sources) workshop.Write(PathOf(path), text);
  result = workshop.Bake();
  // The root moves even if the bake failed, so Mistakes() is worth checking before loading.
  Assets::SetRoot(workshop.Baked());
}

BakedContent::~BakedContent() { Assets::SetRoot(formerRoot); }

}  // namespace tt
