/*
 * Turns the command line into an Options value, opens the window, runs the game until it quits and
 * returns an exit status. Main parses first, so a bad option ends the program before a window
 * opens. Play then does the work in a fixed order, and whatever it throws as a std::exception
 * comes back to Main, which prints it and closes the devices.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/device/app.h"
#include "engine/device/locale.h"
#include "engine/device/screen.h"
#include "engine/device/services.h"
#include "engine/device/window.h"
#include "game/game.h"

namespace tt {
namespace {

constexpr int kFailed = 1;
constexpr int kBadOption = 2;
constexpr int kLargestSide = 8192;

struct Options {
  Window::Options window{.title = "Tidetown"};
  GameOptions game;
  bool timeFirstPicture = false;
};

/// The wall clock in nanoseconds, which a shell can read just before it launches the game.
long long WallClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Exactly two conversions must succeed: "1280x720" gives 2, while "1280x720p" also fills rest,
// gives 3 and is refused. Five digits at most are read for each side, so the numbers cannot
// overflow an int before the range check.
void ReadSize(const std::string& text, Window::Options& window) {
  char rest = 0;
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) != 2 ||
      std::min(window.width, window.height) <= 0 || std::max(window.width, window.height) > kLargestSide) {
    throw CLI::ValidationError("--size", "\"" + text + "\" is not a window size such as 1280x720");
  }
}

// CLI11 takes an empty string as acceptance and other text as the error to show.
std::string CheckLanguage(const std::string& name) {
  if (ParseLanguage(name)) return "";
  std::string known;
  for (const SystemLanguage language : EnumValues<SystemLanguage>()) known += " " + EnumName(language);
  return "\"" + name + "\" is not one of" + known;
}

// The parser keeps references into options and writes through them while parsing, so options must
// outlive the parse.
void Declare(CLI::App& parser, Options& options) {
  parser.add_option("--data-dir", options.game.dataDir, "Where saves are kept (default: the user's data folder)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ReadSize(text, options.window); }, "The window's size in pixels")
      ->type_name("WxH");
  parser.add_flag("--fullscreen", options.window.fullscreen, "Fill the display");
  parser.add_option("--language", options.game.language, "A name such as German, or a code such as de")
      ->type_name("NAME")
      ->check(CheckLanguage);
  parser.add_flag("--time-first-picture", options.timeFirstPicture,
                  "Print the wall clock in nanoseconds once the first picture is shown, and quit (for measuring)");
  parser.set_version_flag("--version", "Tidetown " TIDETOWN_VERSION);
}

void Play(Options options) {
  Window::Open(options.window);
  // The size is taken from Screen after the window opens, not from the one asked for.
  options.game.width = Screen::Width();
  options.game.height = Screen::Height();
  Device::ConnectToDesktop();
  if (options.timeFirstPicture) {
    App::OnFirstPicture().Add(Forever(), [] {
      fmt::print("{}\n", WallClockNs());
      // Into a pipe, stdout is buffered, so without this the line could wait until exit.
      std::fflush(stdout);
      App::RequestQuit();
    });
  }
  Game::Start(options.game);
  // Opening the sound device can take a tenth of a second: the first picture comes before it.
  App::OnFirstPicture().Add(Forever(), [] { AudioOutput::Open(); });
  App::Run();
  Game::Close();
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App parser("Tidetown: pretend play in a town under the sea.", "tidetown");
  Declare(parser, options);
  int status = 0;
  try {
    parser.parse(argc, argv);
    Play(options);
  } catch (const CLI::Success& helpOrVersion) {
    // Success is itself a ParseError, so it must be caught first, or --help and --version would
    // end as bad options.
    status = parser.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "tidetown: {} (see --help)\n", error.what());
    status = kBadOption;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tidetown: {}\n", error.what());
    status = kFailed;
  }
  // Reached also when parsing failed and nothing was opened.
  AudioOutput::Close();
  Window::Close();
  return status;
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) { return tt::Main(argc, argv); }
