#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drive/words.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "game/core/events/event_id.h"

// A command is a function in any file of this folder. It reads its words, acts, and throws to fail the script:
//
//   void Feed(Driver& driver, Words& words) { FindTarget(driver, words.Next("a pet")).Require<Pet>().Feed(); }
//   DRIVE_COMMAND("feed", Acts, Feed);
//
// For a new kind of `expect`, see checks.h.

namespace tt {

/// The running game as a script sees it.
class Driver {
 public:
  explicit Driver(uint64_t seed);

  /// Runs one line.
  void Run(Words words);

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Steps until `done`, which is asked first. False if it still is not so after `seconds`.
  bool WaitUntil(const std::function<bool()>& done, float seconds);

  /// What has been logged since the latest command that acts began.
  std::vector<std::string> logged;
  /// The events sent on the game's bus since then, in the order in which they were sent.
  std::vector<EventID> sent;
  /// Errors that nothing has expected yet.
  std::vector<std::string> errors;
  /// Errors that contain one of these are passed over.
  std::vector<std::string> allowedErrors;
  /// Objects that the script has given names of its own.
  std::map<std::string, Ref<Node>> aliases;
  /// What a command keeps from one line to the next, by the command's name. It is let go before the game closes, so
  /// it may hold pictures that GL draws.
  std::map<std::string, std::shared_ptr<void>> kept;
  const uint64_t seed;

 private:
  Log::Listener listener;
  /// Owns the handlers that fill `sent`.
  Object eventRecorder;
};

/// `expect` looks back over sounds and log lines as far as the latest command that acts.
/// One that prepares, at the top of a script or right after a restart, runs before the game boots.
enum class CommandKind { Acts, Watches, Prepares };

using CommandFunction = void (*)(Driver&, Words&);
bool RegisterCommand(std::string name, CommandKind kind, CommandFunction function);
/// False for a word that is no command.
bool IsCommandOfKind(const std::string& name, CommandKind kind);

#define DRIVE_COMMAND(name, kind, function) \
  [[maybe_unused]] const bool k##function##Command = ::tt::RegisterCommand(name, ::tt::CommandKind::kind, function)

}  // namespace tt
