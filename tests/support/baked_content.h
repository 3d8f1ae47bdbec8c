#pragma once

#include <map>
#include <string>

#include "support/support.h"

namespace tt {

/// A few source files, baked by the real bake. For as long as it lives, assets are loaded from the result.
class BakedContent {
 public:
  /// Texts by path.
  explicit BakedContent(const std::map<std::string, std::string>& sources);
  ~BakedContent();

  /// What the bake refused, a line each; empty when all is well.
  const std::string& Mistakes() const { return mistakes; }
  /// The load path for a source's. Each BakedContent has a folder of its own, since atlases stay loaded.
  std::string PathOf(const std::string& name) const { return folder + "/" + name; }

 private:
  TempFolder temp;
  std::string folder;
  std::string formerRoot;
  std::string mistakes;
};

}  // namespace tt
