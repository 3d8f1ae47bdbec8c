/*
 * Reads the list of baked templates once and finds entries in it by path, name or id.
 */
#include "drive/catalogue.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace tt {

// The list is read on the first call and kept. If that throws, nothing is kept and the next call
// tries again.
const std::vector<CatalogueEntry>& Catalogue() {
  static const std::vector<CatalogueEntry> entries = [] {
    const std::optional<std::string> text = Assets::ReadFile("templates.json");
    if (!text) throw Error("nothing has been baked into {}", Assets::Root());
    return FromValue<std::vector<CatalogueEntry>>(ParseJson(*text));
  }();
  return entries;
}

const CatalogueEntry& FindInCatalogue(std::string name) {
  if (name.ends_with(".prefab")) name.resize(name.rfind('.'));
  const CatalogueEntry* found = nullptr;
  for (const CatalogueEntry& entry : Catalogue()) {
    if (entry.path == name) return entry;
    // The slash makes "cat" fit "pets/cat" but not "pets/bobcat". A negative id never matches.
    if (!entry.path.ends_with("/" + name) && (entry.id < 0 || std::to_string(entry.id) != name)) continue;
    if (found) throw Error("'{}' could be {} or {}", name, found->path, entry.path);
    found = &entry;
  }
  if (!found) throw Error("there is no template '{}'", name);
  return *found;
}

}  // namespace tt
