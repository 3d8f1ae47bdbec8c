#pragma once

#include <map>
#include <string>

#include "bake/template_source.h"
#include "bake/things.h"

namespace tt {

/// A finished template, with what its root said besides.
struct BakedTemplate {
  const TemplateSource* source = nullptr;
  Value description;
  Value id, row, place, things;  ///< Null where not given. Names in `row` are load paths, and `at` has become `pos`.
};

/// What the template step made, for the steps after it: `bake.Shared<BakedTemplates>()`.
struct BakedTemplates {
  explicit BakedTemplates(Bake&) {}

  std::map<std::string, BakedTemplate> byPath;
  /// Each file's `tables:`, with names turned into load paths.
  std::vector<Value> tables;
  std::vector<InitialData> initialData;
};

/// Checks each `things:` list against the templates that it names.
std::vector<InitialData> GatherInitialData(Bake& bake);
/// Gathers the rows into the table documents.
void WriteTables(Bake& bake);

}  // namespace tt
