#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tt::Log {
namespace {

/// Enough for what a launch may find wrong before its log file is open, and a bound for a process that never opens one.
constexpr size_t kMaxEarlyLines = 200;

struct State {
  std::recursive_mutex mutex;  // a listener may itself log
  std::vector<const Listener::Handler*> handlers;
  Level consoleLevel = Level::Warning;
  /// Until a listener takes them.
  std::vector<std::pair<Level, std::string>> early;
  bool isEarly = true;
};

State& state() {
  static State& instance = *new State;
  return instance;
}

constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void Write(Level level, std::string_view text) {
  const std::lock_guard lock(state().mutex);
  if (level >= state().consoleLevel) {
    std::fprintf(stderr, "%s: %.*s\n", kLevelNames[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
  }
  for (size_t i = 0; i < state().handlers.size(); ++i) (*state().handlers[i])(level, text);
  if (state().isEarly && level >= Level::Warning && state().early.size() < kMaxEarlyLines) {
    state().early.emplace_back(level, text);
  }
}

void SetConsoleLevel(Level level) {
  const std::lock_guard lock(state().mutex);
  state().consoleLevel = level;
}

Listener::Listener(Handler handler, bool hearsEarlier) : handler(std::move(handler)) {
  const std::lock_guard lock(state().mutex);
  if (hearsEarlier && std::exchange(state().isEarly, false)) {
    for (const auto& [level, text] : std::exchange(state().early, {})) this->handler(level, text);
  }
  state().handlers.push_back(&this->handler);
}

Listener::~Listener() {
  const std::lock_guard lock(state().mutex);
  std::erase(state().handlers, &handler);
}

}  // namespace tt::Log
