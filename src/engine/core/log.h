#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tt {

/// What game code throws when it cannot go on. The engine catches it at the callback, logs it and finishes the frame.
class Error : public std::runtime_error {
 public:
  template <class... A>
  explicit Error(fmt::format_string<A...> format, A&&... args)
      : std::runtime_error(fmt::format(format, std::forward<A>(args)...)) {}
};

/// The log. Any thread may write to it. Tests and scripts fail on an error that they did not expect.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... A>
void Debug(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Info(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Warning(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A>
void Error(fmt::format_string<A...> format, A&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

/// Lines of this level and above also go to standard error. Starts at Warning.
void SetConsoleLevel(Level level);

/// Hears every line for as long as it lives, on the writer's thread, one line at a time. The first that `hearsEarlier`
/// is handed at once the warnings and errors written before it, so that a log file begun once the game is under way
/// still tells of what was found on the way there, such as a damaged save.
class Listener {
 public:
  using Handler = std::function<void(Level, std::string_view)>;
  /// With `hearsEarlier`, the first listener to ask first hears the warnings and errors that came before any did, as
  /// many as are kept: a log file opens only once the game is under way.
  explicit Listener(Handler handler, bool hearsEarlier = false);
  ~Listener();
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 private:
  Handler handler;
};

}  // namespace Log
}  // namespace tt
