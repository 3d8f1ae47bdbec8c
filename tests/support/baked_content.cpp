/*
 * Writes the given texts to a temporary source folder, runs the bake program on them and points
 * Assets at the output until destruction.
 */
#include "support/baked_content.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/storage/files.h"

namespace tt {

BakedContent::BakedContent(const std::map<std::string, std::string>& sources) : formerRoot(Assets::Root()) {
  namespace fs = std::filesystem;
  static int count = 0;
  folder = fmt::format("sample{}", count++);
  for (const auto& [path, text] : sources) {
    const fs::path file = temp.Path() / "source" / PathOf(path);
    fs::create_directories(file.parent_path());
    WriteFileAtomically(file, text);
  }
  // The bake is looked for beside the running test binary, whatever the working directory is.
  const fs::path bake = fs::read_symlink("/proc/self/exe").parent_path() / "tidetown-bake";
  const int status = std::system(
      fmt::format("cd '{}' && '{}' source baked --cache cache 2>mistakes", temp.Path().string(), bake.string())
          .c_str());
  mistakes = ReadFile(temp.Path() / "mistakes").value_or("");
  // Callers take empty mistakes as success, so a silent failure needs a text too.
  if (status != 0 && mistakes.empty()) mistakes = "the bake failed without a word";
  Assets::SetRoot(temp.Path() / "baked");
}

// The members go after this body, so the root is set back before the baked folder is removed.
BakedContent::~BakedContent() { Assets::SetRoot(formerRoot); }

}  // namespace tt
