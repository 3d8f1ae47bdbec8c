#pragma once

#include <map>
#include <string>

#include "bake/step.h"

namespace tt {

inline constexpr std::string_view kStockPrefix = "stock:";

/// The ready-made pictures: `bake.Shared<Stock>()`.
class Stock {
 public:
  /// Each is drawn in a square this wide.
  static constexpr int kSide = 32;

  explicit Stock(Bake& bake);

  /// The SVG shapes of a picture. An unknown name is a mistake at `where`.
  const std::string& Shapes(const std::string& name, const SourceLine& where) const;
  std::vector<std::string> NamesContaining(std::string_view word) const;

 private:
  std::map<std::string, std::string> shapes;
};

}  // namespace tt
