/*
 * Reads a drive script into one flat list of commands and plays it against the game, with a forked
 * process for each stretch between restarts. Included files are laid in place while reading, so
 * playing needs just the list and an index into it. Parent and child share one Progress: the child
 * moves it on, and the parent uses it afterwards to name a crashed line or start the next stretch.
 */
#include "drive/script.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <span>

#include "drive/driver.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/device/locale.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "game/menus/noob_guide.h"
#include "game/shell/boot.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr int64_t kFirstStart = 1'749'549'600;  // A Tuesday morning in June, far from any festival.
constexpr int64_t kSecondsBetweenStarts = 60;
constexpr int kDeepestInclude = 8;

void AppendScript(const std::string& path, int depth, std::vector<ScriptLine>& lines) {
  const std::optional<std::string> text =
      path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(path);
  if (!text) throw Error("there is no script {}", path);
  int number = 0;
  for (const std::string_view line : Split(*text, '\n')) {
    const std::string where = fmt::format("{}:{}", path, ++number);
    try {
      Words words(line);
      // `repeat N include FILE` lays the file in N times over.
      Words repeated(line);
      const int times = repeated.Accept("repeat") ? repeated.Whole("how many times") : 0;
      if (times > 0 && repeated.Accept("include")) {
        if (depth == kDeepestInclude) throw Error("the script includes itself");
        const std::string file = repeated.Rest("a file");
        for (int i = 0; i < times; ++i) AppendScript(fs::path(path).parent_path() / file, depth + 1, lines);
      } else if (words.Accept("include")) {
        if (depth == kDeepestInclude) throw Error("the script includes itself");
        AppendScript(fs::path(path).parent_path() / words.Rest("a file"), depth + 1, lines);
      } else if (!words.IsDone()) {
        lines.push_back({std::string(Trimmed(line)), where});
      }
    } catch (const Error& error) {
      throw Error("{}: {}", where, error.what());
    }
  }
}

/// How far the script has come. It lies in memory that outlives each game process, so that a crash still has its line.
struct Progress {
  size_t line = 0;
  int64_t clock = kFirstStart;
  bool isOver = false;
  // An enum and not a string, whose text could lie in the child's own heap and be gone when the
  // next process reads it.
  std::optional<SystemLanguage> language;
};

// An error may stand while the script is only watching, if one of those lines is going to expect one.
bool ExpectsErrorNext(std::span<const ScriptLine> lines) {
  // Lines are passed over while they only watch: with `settle` and then `expect error` ahead the
  // error stands, but a `goto` between them ends the search.
  for (const ScriptLine& line : lines) {
    Words words(line.text);
    const std::string command = words.Next("a command");
    if (!IsCommandOfKind(command, CommandKind::Watches)) return false;
    if (words.Accept("eventually")) words.OptionalNumber();
    if ((command == "expect" || command == "allow") && words.Accept("error")) return true;
  }
  return false;
}

void RequireNoErrors(const Driver& driver) {
  if (!driver.errors.empty()) throw Error("unexpected error: {}", driver.errors.front());
}

/// Whether the script begins with `tutorial`.
bool AsksForTutorial(std::span<const ScriptLine> lines) {
  for (const ScriptLine& line : lines) {
    Words words(line.text);
    if (words.Accept("tutorial")) return true;
    if (!IsCommandOfKind(words.Peek(), CommandKind::Prepares)) return false;
  }
  return false;
}

void PlayUntilClosed(std::span<const ScriptLine> lines, GameOptions options, Progress& progress) {
  if (progress.language) options.language = EnumName(*progress.language);
  Driver driver(*options.seed);
  Calendar::Pin(progress.clock);
  Game::Start(options);
  // At every start of the script's game, not only at the first.
  NoobGuideCtrl::isSkipped = !AsksForTutorial(lines);
  // These run before the game's first step. What they set up in memory, such as the ad provider,
  // ends with this process, so a script has to repeat them after a restart.
  for (; progress.line < lines.size(); ++progress.line) {
    Words words(lines[progress.line].text);
    if (!IsCommandOfKind(words.Peek(), CommandKind::Prepares)) break;
    driver.Run(std::move(words));
  }
  // A script starts in the game's own scene, on the cover.
  do driver.Step();
  while (World::FindComponent<St_Load01Game>());
  driver.Step();
  bool isKilled = false;
  // isOver is set before the first command, so a script that runs off its end counts as over; a
  // `restart` takes it back.
  for (progress.isOver = true; progress.line < lines.size(); ++progress.line) {
    Words words(lines[progress.line].text);
    if (const bool restarts = words.Accept("restart"); restarts || words.Accept("quit")) {
      isKilled = words.Accept("killed");
      if (words.Accept("in")) progress.language = FromValue<SystemLanguage>(words.Next("a language"));
      words.RequireDone();
      // What followed would never run, and the script would pass without it.
      if (!restarts && progress.line + 1 < lines.size()) throw Error("a script ends at quit; restart goes on");
      progress.isOver = !restarts;
      break;
    }
    driver.Run(std::move(words));
    if (!ExpectsErrorNext(lines.subspan(progress.line + 1))) RequireNoErrors(driver);
  }
  // Stored before this process ends, as the next start is pinned to it: a reading of T here starts
  // the next game at T + 60.
  progress.clock = Calendar::UnixSeconds() + kSecondsBetweenStarts;
  driver.kept.clear();
  if (!isKilled) Game::Close();
  RequireNoErrors(driver);
  // _exit runs no destructors or exit handlers, which is what makes this a kill. It flushes no
  // streams either, hence the flush before it. Status 0 tells the parent that the end was wanted.
  if (isKilled) std::fflush(nullptr), _exit(0);
}

void PrintFailure(std::span<const ScriptLine> lines, const Progress& progress, std::string_view reason) {
  std::fflush(stdout);
  if (progress.line < lines.size()) {
    fmt::print(stderr, "{}: {}\n  {}\n", lines[progress.line].where, lines[progress.line].text, reason);
  } else {
    fmt::print(stderr, "while the game closed:\n  {}\n", reason);
  }
}

bool PlayInNewProcess(std::span<const ScriptLine> lines, const GameOptions& options, Progress& progress) {
  // Marks a failure that the child has already printed, so that the parent does not print it
  // again.
  constexpr int kReportedFailure = 3;
  // Text still buffered at the fork would be copied into the child and could be printed by both.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Error("cannot start the game: {}", std::strerror(errno));
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
      PlayUntilClosed(lines, options, progress);
    } catch (const std::exception& error) {
      PrintFailure(lines, progress, error.what());
      _exit(kReportedFailure);
    }
    std::exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    PrintFailure(lines, progress, fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
  } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kReportedFailure) {
    PrintFailure(lines, progress, fmt::format("the game ended with status {}", WEXITSTATUS(status)));
  }
  return status == 0;
}

}  // namespace

std::vector<ScriptLine> ReadScript(const std::string& path) {
  std::vector<ScriptLine> lines;
  AppendScript(path, 0, lines);
  return lines;
}

bool PlayScript(const std::vector<ScriptLine>& lines, GameOptions options) {
  void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw Error("cannot start the game: {}", std::strerror(errno));
  Progress& progress = *new (memory) Progress;
  const bool isTemporary = options.dataDir.empty();
  if (isTemporary) {
    // One folder serves all the stretches, so what was saved before a restart is there after it.
    // mkdtemp writes the unique name over the X's in place.
    options.dataDir = fs::temp_directory_path() / "tidetown-drive-XXXXXX";
    if (!mkdtemp(options.dataDir.data())) throw Error("cannot make {}: {}", options.dataDir, std::strerror(errno));
  }
  bool allWell = true;
  // A child that meets `restart` at index 2 leaves line at 2 and isOver false; the increment then
  // starts the next child at 3. An empty script still starts the game once, since isOver begins
  // false.
  for (; allWell && !progress.isOver; ++progress.line) allWell = PlayInNewProcess(lines, options, progress);
  if (isTemporary) fs::remove_all(options.dataDir);
  munmap(memory, sizeof(Progress));
  return allWell;
}

}  // namespace tt
