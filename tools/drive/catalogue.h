#pragma once

#include <string>
#include <vector>

#include "engine/core/reflect.h"

namespace tt {

/// One baked template, as the bake lists it.
struct CatalogueEntry {
  FIELDS(path, id, isPlace)

  std::string Name() const { return path.substr(path.rfind('/') + 1); }

  std::string path;
  int id = -1;
  bool isPlace = false;
};

const std::vector<CatalogueEntry>& Catalogue();
/// By its id, its name or the end of its path. Throws unless there is exactly one.
const CatalogueEntry& FindInCatalogue(std::string name);

}  // namespace tt
