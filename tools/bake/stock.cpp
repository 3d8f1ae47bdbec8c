/*
 * Reads the icon file named in the bake's options once, into a map from picture name to SVG body,
 * and answers every lookup from that map. An unknown name throws at the caller's place, with
 * similar names as hints.
 */
#include "bake/stock.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"

namespace tt {

Stock::Stock(Bake& bake) {
  const std::optional<std::string> text = ReadFile(bake.Options().stock);
  if (!text)
    throw ContentError({}, "the stock pictures are not at {}; ./play installs them", bake.Options().stock.string());
  nlohmann::json document = nlohmann::json::parse(*text);
  for (auto& [name, icon] : document.at("icons").items())
    shapes[name] = std::move(icon.at("body").get_ref<std::string&>());
}

const std::string& Stock::Shapes(const std::string& name, const SourceLine& where) const {
  if (const auto found = shapes.find(name); found != shapes.end()) return found->second;
  constexpr size_t kMostHints = 6;
  // Hints share the part after the last dash: "red-fox" looks for "fox". Without a dash, npos + 1
  // wraps to 0 and the whole name is searched for.
  std::vector<std::string> hints = NamesContaining(name.substr(name.rfind('-') + 1));
  hints.resize(std::min(hints.size(), kMostHints));
  throw ContentError(where, "no stock picture '{}'{}{}", name,
                     hints.empty() ? "" : "; there are: ", fmt::join(hints, ", "));
}

std::vector<std::string> Stock::NamesContaining(std::string_view word) const {
  std::vector<std::string> names;
  for (const auto& [name, body] : shapes) {
    if (name.find(word) != std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace tt
