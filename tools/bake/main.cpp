/*
 * Starts the bake from the command line. After settling the environment, main fills the options
 * with defaults around the assets root, lets the arguments override them, and builds one Bake. The
 * stock list, the preview and the icon are tried in that order, and the first one asked for
 * returns before the full run. Mistakes go to the error stream and make the exit code 1.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "bake/icon.h"
#include "bake/step.h"
#include "bake/stock.h"
#include "bake/svg_preview.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"

int main(int argc, char** argv) {
  using namespace tt;
  // The sampler loads its instruments with OpenMP, whose idle threads spin: a team the size of the machine on each of
  // the bake's own threads made the music take twice as long. The library reads this only as it is loaded.
  if (!std::getenv("OMP_NUM_THREADS")) {
    setenv("OMP_NUM_THREADS", "1", 1);
    // The restarted program finds the variable set and so passes this block by. If execv fails it
    // returns, and the bake goes on in this process.
    execv("/proc/self/exe", argv);
  }
  const std::filesystem::path build = std::filesystem::path(Assets::Root()).parent_path();
  BakeOptions options{"content", Assets::Root(), build / "bake-cache", build / "stock/icons.json"};
  std::optional<std::string> stockWord;
  std::vector<std::filesystem::path> preview;
  std::filesystem::path icon;
  int iconSide = 0;

  CLI::App app("Bakes the content folder into what the game loads.");
  app.add_option("source", options.source, "The content folder");
  app.add_option("output", options.output, "Where the baked files go; anything else there is removed");
  app.add_option("--cache", options.cache, "Where slow results are kept")->envname("TIDETOWN_BAKE_CACHE");
  app.add_option("--stock", stockWord, "Only list the stock pictures whose names contain this word");
  app.add_option("--preview", preview, "Only draw an SVG of the content folder into a PNG")->expected(2);
  app.add_option("--icon", icon, "Only draw this SVG whole into a square PNG, the output, for the desktop's icons");
  app.add_option("--icon-size", iconSide, "The icon's side in pixels")->needs("--icon");
  CLI11_PARSE(app, argc, argv);

  try {
    Bake bake(options);
    if (stockWord) {
      fmt::print("{}\n", fmt::join(bake.Shared<Stock>().NamesContaining(*stockWord), "\n"));
      return 0;
    }
    if (!preview.empty()) {
      // Drawings are loaded by their path within the content folder, whereas the argument is a
      // path from the working directory.
      const std::string path = std::filesystem::relative(preview[0], options.source).generic_string();
      WriteFileAtomically(preview[1], EncodePng(PreviewDrawing(bake, bake.Shared<Drawings>().Load(path))));
      return 0;
    }
    if (!icon.empty()) {
      WriteFileAtomically(options.output, EncodePng(DrawIcon(bake, icon, iconSide)));
      return 0;
    }
    // The chosen output may differ from the default root, so Assets is pointed at it before any
    // step runs.
    Assets::SetRoot(options.output);
    const std::vector<std::string> mistakes = bake.Run();
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    return mistakes.empty() ? 0 : 1;
  } catch (const ContentError& error) {
    fmt::print(stderr, "{}:{}: {}\n", error.where.file, error.where.line, error.what());
    return 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
