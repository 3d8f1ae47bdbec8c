/*
 * Runs a game script from the command line and turns its outcome into an exit status. The options
 * fill a GameOptions, and the script comes either from the named source or, for --preview, from
 * lines built here out of the catalogue entry. Both go through the same PlayScript call. Errors
 * thrown after parsing are printed to stderr and give status 1.
 */
#include <CLI/CLI.hpp>

#include "drive/catalogue.h"
#include "drive/script.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/config/config_manager.h"

namespace tt {
namespace {

void ReadSize(std::string_view text, GameOptions& options) {
  // TakeUntil also moves text past the x, so for 1920x1080 the next line parses 1080. A part that
  // is no number becomes 0 and fails the same check as a zero or negative size.
  options.width = ParseNumber<int>(TakeUntil(text, 'x')).value_or(0);
  options.height = ParseNumber<int>(text).value_or(0);
  if (options.width <= 0 || options.height <= 0) throw Error("a size is written WIDTHxHEIGHT");
}

void ListPlaces() {
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.isPlace) fmt::print("{}\n", entry.Name());
  }
}

std::vector<ScriptLine> PreviewScript(const std::string& name, const std::string& file) {
  const CatalogueEntry& entry = FindInCatalogue(name);
  std::vector<ScriptLine> lines;
  const auto add = [&](const std::string& command) { lines.push_back({command, name}); };
  // The picture is wanted even of something that complains; the errors are printed all the same.
  add("allow error \"\"");
  if (entry.isPlace) {
    add("goto " + entry.Name());
    add(fmt::format("panorama \"{}\"", file));
    return lines;
  }
  // The test of the id comes first, so that no owning table is looked up for a negative one.
  // Entries of the UI table are loaded rather than spawned.
  const bool isEntity = entry.id >= 0 && ConfigTableAttribute::Owning(entry.id)->table != ConfigTableType::UI;
  add("settle");
  // The alias given here is what the portrait line below asks for; the two must match.
  add(fmt::format("{} \"{}\" 0,0 as previewed", isEntity ? "spawn" : "load", entry.path));
  add("wait 0.5");
  add(fmt::format("portrait previewed \"{}\"", file));
  return lines;
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) {
  using namespace tt;
  GameOptions options{.seed = 1};
  std::string script, size, content;
  std::vector<std::string> preview;
  bool listPlaces = false, verbose = false;

  CLI::App app("Plays the game from a script, without a display. See docs/driver.md.");
  app.add_option("script", script, "The script; - reads standard input");
  app.add_option("--data-dir", options.dataDir, "The player's data; by default a fresh temporary folder");
  app.add_option("--seed", options.seed, "Of the random numbers; by default 1");
  app.add_option("--size", size, "Of the screen, as 1920x1080");
  app.add_option("--language", options.language);
  app.add_option("--content", content, "The baked content; by default the build's");
  app.add_option("--preview", preview, "Draw a template or a place, by name, into a PNG")->expected(2);
  app.add_flag("--list-places", listPlaces, "Print the name of every place that has content");
  app.add_flag("--verbose", verbose, "Print the whole log");
  CLI11_PARSE(app, argc, argv);

  try {
    // Nothing of the machine may show in a run.
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    unsetenv("LANG");
    if (verbose) Log::SetConsoleLevel(Log::Level::Debug);
    if (!content.empty()) Assets::SetRoot(content);
    if (!size.empty()) ReadSize(size, options);
    // Stands before the demand for a script, so that --list-places works alone, and after SetRoot,
    // so that --content is already applied.
    if (listPlaces) return ListPlaces(), 0;
    if (script.empty() && preview.empty()) throw Error("give a script; --help says more");
    // With both given, --preview wins and the script is not read.
    return PlayScript(preview.empty() ? ReadScript(script) : PreviewScript(preview[0], preview[1]), options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
