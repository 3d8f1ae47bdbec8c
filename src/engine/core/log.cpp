#include "engine/core/log.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tt::Log {
namespace {

constexpr size_t kKeptWarnings = 64;

struct State {
  std::recursive_mutex mutex;  // a listener may itself log
  std::vector<const Listener::Handler*> handlers;
  Level consoleLevel = Level::Warning;
  std::deque<std::pair<Level, std::string>> latestWarnings;  ///< up to `kKeptWarnings`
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
  if (level >= Level::Warning) {
    state().latestWarnings.emplace_back(level, text);
    if (state().latestWarnings.size() > kKeptWarnings) state().latestWarnings.pop_front();
  }
  for (size_t i = 0; i < state().handlers.size(); ++i) (*state().handlers[i])(level, text);
}

void SetConsoleLevel(Level level) {
  const std::lock_guard lock(state().mutex);
  state().consoleLevel = level;
}

Listener::Listener(Handler handler, bool hearsEarlierWarnings) : handler(std::move(handler)) {
  const std::lock_guard lock(state().mutex);
  if (hearsEarlierWarnings) {
    for (const auto& [level, text] : state().latestWarnings) this->handler(level, text);
  }
  state().handlers.push_back(&this->handler);
}

Listener::~Listener() {
  const std::lock_guard lock(state().mutex);
  std::erase(state().handlers, &handler);
}

}  // namespace tt::Log
