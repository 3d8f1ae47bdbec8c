// Holds the sources to the layers drawn in docs/architecture.md.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace tt {
namespace {

/// Lower layers first. A file belongs to the last one that fits its path.
const std::regex kLayers[] = {std::regex("^engine/"),
                              std::regex("^game/core/"),
                              std::regex("^game/(touch|goods|vessels)/"),
                              std::regex("^game/(?!(core|touch|goods|vessels)/)"),
                              std::regex("^game/places/"),
                              std::regex("^app/")};

int LayerOf(const std::string& path) {
  int layer = std::size(kLayers) - 1;
  while (layer > 0 && !std::regex_search(path, kLayers[layer])) --layer;
  return layer;
}

/// Empty for a file that belongs to no place.
std::string PlaceOf(const std::string& path) {
  constexpr std::string_view kPlaces = "game/places/";
  return path.starts_with(kPlaces) ? path.substr(0, path.find('/', kPlaces.size())) : "";
}

/// Why `file` may not include `header`, or nothing.
std::string Objection(const std::string& file, const std::string& header, bool isOurs) {
  if (!isOurs) {
    const bool isLight = !header.ends_with(".h") && !header.ends_with(".hpp");  // The standard library's.
    const bool isAllowed = isLight || header.starts_with("fmt/") || header.starts_with("glm/");
    return file.starts_with("game/") && !isAllowed ? "only the engine uses libraries" : "";
  }
  if (LayerOf(header) > LayerOf(file)) return "includes point down";
  if (!PlaceOf(file).empty() && !PlaceOf(header).empty() && PlaceOf(file) != PlaceOf(header)) {
    return "what two places need belongs in props/";
  }
  return "";
}

TEST(Layering, IncludesPointDownAndNoPlaceKnowsAnother) {
  const std::filesystem::path sources = std::filesystem::path(TIDETOWN_SOURCE_DIR) / "src";
  const std::regex include(R"(#include ([<"])(.+?)[>"].*)");
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = entry.path().lexically_relative(sources).string();
    std::ifstream text(entry.path());
    for (std::string line; std::getline(text, line);) {
      std::smatch found;
      if (!line.starts_with("#include") || !std::regex_match(line, found, include)) continue;
      EXPECT_EQ(Objection(file, found[2], found[1] == "\""), "") << file << ": " << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace tt
