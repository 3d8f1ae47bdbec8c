/*
 * Keeps the table of commands and runs script lines against the game, stepping its world a whole
 * frame at a time. Run looks up a line's first word in the table and hands the remaining words to
 * the function found there. What is logged, sent and played gathers until the next command that
 * acts clears it, so a watching command can look back on it.
 */
#include "drive/driver.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "game/core/events/event_manager.h"

namespace tt {
namespace {

struct Command {
  CommandKind kind;
  CommandFunction function;
};

// Built at the first call, since registrations run while globals are initialised, in no fixed
// order between files.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)); }

}  // namespace

bool RegisterCommand(std::string name, CommandKind kind, CommandFunction function) {
  return Commands().emplace(std::move(name), Command{kind, function}).second;
}

bool IsCommandOfKind(const std::string& name, CommandKind kind) {
  const auto command = Commands().find(name);
  return command != Commands().end() && command->second.kind == kind;
}

Driver::Driver(uint64_t seed)
    : seed(seed), listener([this](Log::Level level, std::string_view text) {
        // The lists are declared before the listener, so they exist before it is made and outlive
        // it.
        logged.emplace_back(text);
        const auto excuses = [&](const std::string& part) { return text.find(part) != std::string_view::npos; };
        if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, excuses)) errors.emplace_back(text);
      }) {
  // Registered before the game's own handlers, so an event is noted before anything that it sends in turn.
  for (const EventID event : EnumValues<EventID>()) {
    EventManager::Register(event, &eventRecorder, [this, event] { sent.emplace_back(EnumName(event)); });
  }
}

void Driver::Run(Words words) {
  const std::string name = words.Next("a command");
  const auto command = Commands().find(name);
  if (command == Commands().end()) throw Error("there is no command '{}'", name);
  // Cleared before the function runs, so what the command itself causes is kept. `errors` stays as
  // it is.
  if (command->second.kind == CommandKind::Acts) {
    AudioOutput::Played().clear();
    logged.clear();
    sent.clear();
  }
  command->second.function(*this, words);
  words.RequireDone();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) World::Step();
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& done, float seconds) {
  // Asks before each step and once more after the last: 3 frames allow 4 questions, and 0 frames
  // still allow one.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace tt
