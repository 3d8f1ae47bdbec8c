// Holds the sources to the layers drawn in docs/architecture.md.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/core/enums/room_name_type.h"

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

#define TT_TEXT(...) TT_TEXT_OF(__VA_ARGS__)
#define TT_TEXT_OF(...) #__VA_ARGS__

/// The places that code may name: those of room_name_type.h.
std::set<std::string> NamedPlaces() {
  std::set<std::string> named;
  const std::string declaration = TT_TEXT(TT_NAMED_PLACES);
  const std::regex member(R"((\w+) *=)");
  for (auto found = std::sregex_iterator(declaration.begin(), declaration.end(), member);
       found != std::sregex_iterator(); ++found) {
    named.insert((*found)[1]);
  }
  return named;
}

/// Every other place, as its folder names it.
std::set<std::string> UnnamedPlaces(const std::filesystem::path& content) {
  const std::set<std::string> named = NamedPlaces();
  std::set<std::string> places;
  for (const auto& folder : std::filesystem::directory_iterator(content / "room")) {
    if (!folder.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      const std::string place = folder.path().filename().string();
      if (file.path().string().ends_with(".place.yaml") && !named.contains(place)) places.insert(place);
    }
  }
  return places;
}

// Where a feature treats a place specially, the place says so in its own files; only the few that code goes to by
// name are declared to it. A comment may name any place.
TEST(Layering, CodeNamesOnlyThePlacesDeclaredToIt) {
  const std::filesystem::path root(TIDETOWN_SOURCE_DIR);
  const std::set<std::string> unnamed = UnnamedPlaces(root / "content");
  ASSERT_TRUE(unnamed.contains("PostOffice"));
  std::string alternatives;
  for (const std::string& place : unnamed) alternatives += (alternatives.empty() ? "" : "|") + place;
  const std::regex aPlace("\\b(" + alternatives + ")\\b");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src" / "game")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream text(entry.path());
    for (std::string line; std::getline(text, line);) {
      const std::string code = line.substr(0, line.find("//"));
      EXPECT_FALSE(std::regex_search(code, aPlace)) << entry.path().lexically_relative(root).string() << ": " << line;
    }
  }
}

}  // namespace
}  // namespace tt
