#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace tt {

struct ScriptLine {
  std::string text;
  std::string where;  ///< "file:line"
};

/// The commands of a script ("-" is standard input), with each `include` replaced by the commands of that file.
std::vector<ScriptLine> ReadScript(const std::string& path);

/// Plays the lines, each stretch between restarts in a process of its own. A failure is printed with its line.
bool PlayScript(const std::vector<ScriptLine>& lines, GameOptions options);

}  // namespace tt
